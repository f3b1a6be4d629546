<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>TreeModel</name>
    <message>
        <source>Menu</source>
        <translatorcomment>same</translatorcomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Parameter Text</source>
        <translation>Testo parametro</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Unità</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>The file %1 holds no parameter rows.</source>
        <translation>Il file %1 non contiene righe di parametri.</translation>
    </message>
    <message>
        <source>The file %1 is no parameter file of this unit: none of its rows belongs to a parameter of this unit.</source>
        <translation>Il file %1 non è un file di parametri di questa unità: nessuna delle sue righe appartiene a un parametro di questa unità.</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the parameter file fit no parameter of this unit and were skipped: %1</source>
        <translation>
            <numerusform>%n riga del file dei parametri non corrisponde ad alcun parametro di questa unità ed è stata saltata: %1</numerusform>
            <numerusform>%n righe del file dei parametri non corrispondono ad alcun parametro di questa unità e sono state saltate: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The parameter file has no row for %n parameter(s), which keep their values: %1</source>
        <translation>
            <numerusform>Il file dei parametri non ha una riga per %n parametro, che mantiene il suo valore: %1</numerusform>
            <numerusform>Il file dei parametri non ha righe per %n parametri, che mantengono i loro valori: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>invalid CSV file</source>
        <translation>file CSV non valido</translation>
    </message>
    <message>
        <source>The description file %1 gives numbers this program cannot use. These parameters are left out of every transfer with the drive: %2</source>
        <translation>Il file di descrizione %1 indica numeri che questo programma non può usare. Questi parametri sono esclusi da ogni trasferimento con l&apos;azionamento: %2</translation>
    </message>
</context>
</TS>
