#!/usr/bin/python3
"""Writes the bundled sample configuration of the VK drive family.

The family is invented for Velkor's first runs and tests: two frequency
converters that share one control board and parameter structure,

  VKC  compact drives, 0.75 to 15 kW, description file read as Windows-1252
  VKP  power drives with parallel power blocks (PEBBs), 55 to 250 kW,
       description file read as UTF-8

Run it from anywhere; it rewrites configData/, csv_file/ and ParameterFiles/
beside itself. The register map is explained in README.md.
"""

import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

LANGS = ["English", "Svenska", "Nederlands", "Deutsch", "Français"]
LANG_TAGS = ["EN", "SV", "NL", "DE", "FR"]

# Register numbers written as "C" + five digits are the number XOR this mask.
CSV_REGISTER_MASK = 0x3C5A
# The PEBB block start of "[RECORD PEBB]" is always stored XOR this mask.
PEBB_ADDRESS_MASK = 0x0F0F

# Key of the FTP link file "ftpLink.txt": character i is written as its code
# plus start + i * step. The program reads the key from configData.
FTP_LINK_KEY = (61, 7)

# Fixed registers (Modbus table numbering).
REG_DEVICE_CODE = 30001
REG_VERSION = 30002          # two words
REG_SIZE_CODE = 30004
REG_REF_SOURCE = 46001
REG_RUN_SOURCE = 46002       # the run/stop source command writes 46002 and 46003
REG_REFERENCE = 46005
REFERENCE_FULL_SCALE = 10000
REG_OPERATION = 31001        # menu 71, record block 1
REG_STATUS = 31101           # menu 72, record block 2
REG_STORED = 31201           # menu 73
REG_PUMP_STATUS = 31301      # menu 39N, six registers
REG_PUMP_RUNTIME = 31311     # menus 39H..39M
REG_SYSTEM = 31401           # menu 91
REG_TRIPLOG = 32001          # trip n at 32001 + 20 * (n - 1)
TRIP_STRIDE = 20
REG_PEBB = 47001             # PEBB 1 block; build text and type word follow
PEBB_STRIDE = 100
POOL_START = {"set": 40001, "shared": 45001, "input": 31501}
MAX_BLOCK = 32               # registers per block read

# --------------------------------------------------------------------------
# Translations: English text -> (Svenska, Nederlands, Deutsch, Français).
# --------------------------------------------------------------------------
TR = {}


def tr(*rows):
    for row in rows:
        TR[row[0]] = row[1:]


tr(
    # top-level menus
    ("Setup", "Inställning", "Instellingen", "Einstellung", "Configuration"),
    ("Motor Data", "Motordata", "Motorgegevens", "Motordaten", "Données moteur"),
    ("Parameter Set", "Parameterset", "Parameterset", "Parametersatz", "Jeu de paramètres"),
    ("Protection", "Skydd", "Beveiliging", "Schutz", "Protection"),
    ("Logic & Timers", "Logik & timer", "Logica & timers", "Logik & Timer", "Logique & temporisations"),
    ("I/Os", "In-/utgångar", "In-/uitgangen", "Ein-/Ausgänge", "Entrées/sorties"),
    ("Operation/Status", "Drift/status", "Bedrijf/status", "Betrieb/Status", "Exploitation/état"),
    ("View Trip Log", "Visa fellogg", "Storingslog", "Fehlerspeicher", "Journal des défauts"),
    ("System Data", "Systemdata", "Systeemgegevens", "Systemdaten", "Données système"),
    ("Service", "Service", "Service", "Service", "Maintenance"),
    # 1 setup
    ("Select Set", "Välj set", "Kies set", "Satz wählen", "Choix du jeu"),
    ("Copy Set", "Kopiera set", "Set kopiëren", "Satz kopieren", "Copier jeu"),
    ("Default>Set", "Fabriksinst.>Set", "Fabriekswaarde>Set", "Werkseinst.>Satz", "Usine>Jeu"),
    ("Unit Name", "Enhetsnamn", "Naam eenheid", "Gerätename", "Nom de l'unité"),
    ("Clock", "Klocka", "Klok", "Uhr", "Horloge"),
    ("Time", "Tid", "Tijd", "Zeit", "Heure"),
    ("Date", "Datum", "Datum", "Datum", "Date"),
    ("Keyboard Lock", "Tangentbordslås", "Toetsenbordvergrendeling", "Tastensperre", "Verrouillage clavier"),
    # 2 motor data
    ("Operation", "Drift", "Bedrijf", "Betrieb", "Exploitation"),
    ("Reference Control", "Referensstyrning", "Referentiesturing", "Sollwertquelle", "Commande de consigne"),
    ("Run/Stop Control", "Start/stopp-styrning", "Start/stop-sturing", "Start/Stopp-Quelle", "Commande marche/arrêt"),
    ("Drive Mode", "Drivläge", "Aandrijfmodus", "Antriebsmodus", "Mode variateur"),
    ("Select Motor", "Välj motor", "Kies motor", "Motor wählen", "Choix du moteur"),
    ("Motor Type", "Motortyp", "Motortype", "Motortyp", "Type de moteur"),
    ("Motor Nameplate", "Motorns märkskylt", "Typeplaat motor", "Motortypenschild", "Plaque moteur"),
    ("Motor Voltage", "Motorspänning", "Motorspanning", "Motorspannung", "Tension moteur"),
    ("Motor Frequency", "Motorfrekvens", "Motorfrequentie", "Motorfrequenz", "Fréquence moteur"),
    ("Motor Power", "Motoreffekt", "Motorvermogen", "Motorleistung", "Puissance moteur"),
    ("Motor Current", "Motorström", "Motorstroom", "Motorstrom", "Courant moteur"),
    ("Motor Speed", "Motorvarvtal", "Motortoerental", "Motordrehzahl", "Vitesse moteur"),
    ("Motor Poles", "Motorpoler", "Motorpolen", "Motorpole", "Pôles moteur"),
    ("Motor Cos Phi", "Motorns cos φ", "Motor cos φ", "Motor-cos φ", "Cos φ moteur"),
    ("Motor Ventilation", "Motorkylning", "Motorkoeling", "Motorbelüftung", "Ventilation moteur"),
    ("Motor ID Run", "Motoridentifiering", "Motoridentificatie", "Motoridentifikation", "Identification moteur"),
    ("Motor Protection", "Motorskydd", "Motorbeveiliging", "Motorschutz", "Protection moteur"),
    ("Motor I²t Type", "Motor I²t typ", "Motor I²t type", "Motor-I²t-Typ", "Type I²t moteur"),
    ("Motor I²t Current", "Motor I²t ström", "Motor I²t stroom", "Motor-I²t-Strom", "Courant I²t moteur"),
    ("Motor I²t Time", "Motor I²t tid", "Motor I²t tijd", "Motor-I²t-Zeit", "Temps I²t moteur"),
    ("PTC Input", "PTC-ingång", "PTC-ingang", "PTC-Eingang", "Entrée PTC"),
    ("Motor PT100", "Motor PT100", "Motor PT100", "Motor-PT100", "PT100 moteur"),
    ("PT100 Inputs", "PT100-ingångar", "PT100-ingangen", "PT100-Eingänge", "Entrées PT100"),
    ("PT100 Alarm", "PT100 larm", "PT100 alarm", "PT100-Alarm", "Alarme PT100"),
    ("PT100 Trip", "PT100 tripp", "PT100 storing", "PT100-Abschaltung", "Défaut PT100"),
    ("Motor Model", "Motormodell", "Motormodel", "Motormodell", "Modèle moteur"),
    ("Stator Resistance", "Statorresistans", "Statorweerstand", "Ständerwiderstand", "Résistance statorique"),
    ("Magnetising Current", "Magnetiseringsström", "Magnetiseringsstroom", "Magnetisierungsstrom", "Courant magnétisant"),
    # 3 parameter set
    ("Reference", "Referens", "Referentie", "Sollwert", "Consigne"),
    ("Set/View Reference", "Ställ/visa referens", "Referentie instellen/tonen", "Sollwert setzen/anzeigen", "Régler/voir consigne"),
    ("Reference Memory", "Referensminne", "Referentiegeheugen", "Sollwertspeicher", "Mémoire de consigne"),
    ("Process", "Process", "Proces", "Prozess", "Procédé"),
    ("Process Source", "Processkälla", "Procesbron", "Prozessquelle", "Source procédé"),
    ("Process Unit", "Processenhet", "Proceseenheid", "Prozesseinheit", "Unité procédé"),
    ("User Unit", "Användarenhet", "Gebruikerseenheid", "Benutzereinheit", "Unité utilisateur"),
    ("Process Min", "Process min", "Proces min", "Prozess min", "Procédé min"),
    ("Process Max", "Process max", "Proces max", "Prozess max", "Procédé max"),
    ("Ratio", "Förhållande", "Verhouding", "Verhältnis", "Rapport"),
    ("F(Value) Proc Min", "F(värde) proc min", "F(waarde) proc min", "F(Wert) Proz min", "F(valeur) proc min"),
    ("F(Value) Proc Max", "F(värde) proc max", "F(waarde) proc max", "F(Wert) Proz max", "F(valeur) proc max"),
    ("Start/Stop", "Start/stopp", "Start/stop", "Start/Stopp", "Marche/arrêt"),
    ("Acc Time", "Acc-tid", "Acc-tijd", "Beschl.-Zeit", "Temps d'accél."),
    ("Dec Time", "Ret-tid", "Dec-tijd", "Verz.-Zeit", "Temps de décél."),
    ("Acc Time to MinSpeed", "Acc-tid till minvarv", "Acc-tijd naar min-toerental", "Beschl. bis Min-Drehzahl", "Accél. vers vitesse min"),
    ("Acc Ramp Type", "Acc-rampform", "Acc-hellingsvorm", "Beschl.-Rampenform", "Forme rampe accél."),
    ("Dec Time from MinSpeed", "Ret-tid från minvarv", "Dec-tijd vanaf min-toerental", "Verz. ab Min-Drehzahl", "Décél. depuis vitesse min"),
    ("Dec Ramp Type", "Ret-rampform", "Dec-hellingsvorm", "Verz.-Rampenform", "Forme rampe décél."),
    ("Start Mode", "Startläge", "Startmodus", "Startmodus", "Mode de démarrage"),
    ("Spinstart", "Flygande start", "Vliegende start", "Fangschaltung", "Reprise au vol"),
    ("Stop Mode", "Stoppläge", "Stopmodus", "Stoppmodus", "Mode d'arrêt"),
    ("Brake Release Time", "Broms släpptid", "Rem lostijd", "Bremslüftzeit", "Temps d'ouverture frein"),
    ("Brake Engage Time", "Broms tillslagstid", "Rem inschakeltijd", "Bremseinfallzeit", "Temps de fermeture frein"),
    ("Brake Wait Time", "Broms väntetid", "Rem wachttijd", "Bremswartezeit", "Temps d'attente frein"),
    ("Brake Release Speed", "Broms släppvarvtal", "Rem lostoerental", "Bremslüftdrehzahl", "Vitesse d'ouverture frein"),
    ("Brake Fault Time", "Bromsfel tid", "Remfout tijd", "Bremsfehlerzeit", "Temps défaut frein"),
    ("Vector Brake", "Vektorbroms", "Vectorrem", "Vektorbremse", "Freinage vectoriel"),
    ("DC Brake Current", "DC-bromsström", "DC-remstroom", "DC-Bremsstrom", "Courant frein CC"),
    ("DC Brake Time", "DC-bromstid", "DC-remtijd", "DC-Bremszeit", "Temps frein CC"),
    ("Release Torque", "Släppmoment", "Losmoment", "Lüftmoment", "Couple d'ouverture"),
    ("Speed", "Varvtal", "Toerental", "Drehzahl", "Vitesse"),
    ("Min Speed", "Min varvtal", "Min toerental", "Min. Drehzahl", "Vitesse min"),
    ("Sleep Below MinSpeed", "Vila under minvarv", "Slaap onder min-toerental", "Schlafen unter Min-Drehzahl", "Veille sous vitesse min"),
    ("Max Speed", "Max varvtal", "Max toerental", "Max. Drehzahl", "Vitesse max"),
    ("Skip Speed 1 Low", "Spärrvarv 1 låg", "Sperrtoerental 1 laag", "Ausblenddrehzahl 1 unten", "Vitesse évitée 1 basse"),
    ("Skip Speed 1 High", "Spärrvarv 1 hög", "Sperrtoerental 1 hoog", "Ausblenddrehzahl 1 oben", "Vitesse évitée 1 haute"),
    ("Skip Speed 2 Low", "Spärrvarv 2 låg", "Sperrtoerental 2 laag", "Ausblenddrehzahl 2 unten", "Vitesse évitée 2 basse"),
    ("Skip Speed 2 High", "Spärrvarv 2 hög", "Sperrtoerental 2 hoog", "Ausblenddrehzahl 2 oben", "Vitesse évitée 2 haute"),
    ("Jog Speed", "Jogg-varvtal", "Jogtoerental", "Tippdrehzahl", "Vitesse de marche par à-coups"),
    ("Torques", "Moment", "Koppels", "Drehmomente", "Couples"),
    ("Current Limit", "Strömgräns", "Stroomgrens", "Stromgrenze", "Limite de courant"),
    ("Max Torque", "Max moment", "Max koppel", "Max. Drehmoment", "Couple max"),
    ("IxR Compensation", "IxR-kompensering", "IxR-compensatie", "IxR-Kompensation", "Compensation IxR"),
    ("Flux Optimization", "Flödesoptimering", "Fluxoptimalisatie", "Flussoptimierung", "Optimisation du flux"),
    ("Max Power", "Max effekt", "Max vermogen", "Max. Leistung", "Puissance max"),
    ("Preset References", "Förinställda referenser", "Vaste referenties", "Festsollwerte", "Consignes prédéfinies"),
    ("Motor Pot", "Motorpotentiometer", "Motorpotentiometer", "Motorpotentiometer", "Potentiomètre motorisé"),
    ("PID Process Control", "PID-processreglering", "PID-procesregeling", "PID-Prozessregelung", "Régulation PID"),
    ("PID Control", "PID-reglering", "PID-regeling", "PID-Regelung", "Régulation PID active"),
    ("PID P Gain", "PID P-förstärkning", "PID P-versterking", "PID P-Verstärkung", "Gain P du PID"),
    ("PID I Time", "PID I-tid", "PID I-tijd", "PID I-Zeit", "Temps I du PID"),
    ("PID D Time", "PID D-tid", "PID D-tijd", "PID D-Zeit", "Temps D du PID"),
    ("Load Monitor", "Lastvakt", "Belastingbewaking", "Lastwächter", "Surveillance de charge"),
    ("Alarm Select", "Larmval", "Alarmkeuze", "Alarmauswahl", "Choix alarme"),
    ("Ramp Alarm", "Ramplarm", "Hellingalarm", "Rampenalarm", "Alarme en rampe"),
    ("Alarm Start Delay", "Larm startfördröjning", "Alarm startvertraging", "Alarm-Startverzögerung", "Retard alarme au démarrage"),
    ("Max Alarm Margin", "Maxlarm marginal", "Max alarm marge", "Max.-Alarm-Spanne", "Marge alarme max"),
    ("Pump/Fan Control", "Pump-/fläktstyrning", "Pomp-/ventilatorsturing", "Pumpen-/Lüftersteuerung", "Commande pompes/ventilateurs"),
    ("Pump Enable", "Pumpstyrning på", "Pompsturing aan", "Pumpensteuerung ein", "Commande pompes active"),
    ("Number of Drives", "Antal drivsystem", "Aantal aandrijvingen", "Anzahl Antriebe", "Nombre de variateurs"),
    ("Select Drive", "Välj drivsystem", "Kies aandrijving", "Antrieb wählen", "Choix du variateur"),
    ("Change Timer", "Växlingstimer", "Wisseltimer", "Wechseltimer", "Temporisation de permutation"),
    ("Drives on Change", "Drivsystem vid växling", "Aandrijvingen bij wissel", "Antriebe bei Wechsel", "Variateurs à la permutation"),
    ("Backup Drives", "Reservdrivsystem", "Reserve-aandrijvingen", "Reserveantriebe", "Variateurs de secours"),
    ("Upper Band", "Övre band", "Bovenste band", "Oberes Band", "Bande haute"),
    ("Lower Band", "Undre band", "Onderste band", "Unteres Band", "Bande basse"),
    ("Start Delay", "Startfördröjning", "Startvertraging", "Startverzögerung", "Retard au démarrage"),
    ("Stop Delay", "Stoppfördröjning", "Stopvertraging", "Stoppverzögerung", "Retard à l'arrêt"),
    ("Upper Limit", "Övre gräns", "Bovengrens", "Obere Grenze", "Limite haute"),
    ("Lower Limit", "Undre gräns", "Ondergrens", "Untere Grenze", "Limite basse"),
    ("Settle Time Start", "Insvängningstid start", "Insteltijd start", "Einschwingzeit Start", "Temps de stabilisation marche"),
    ("Transition Speed Start", "Övergångsvarv start", "Overgangstoerental start", "Übergangsdrehzahl Start", "Vitesse de transition marche"),
    ("Settle Time Stop", "Insvängningstid stopp", "Insteltijd stop", "Einschwingzeit Stopp", "Temps de stabilisation arrêt"),
    ("Transition Speed Stop", "Övergångsvarv stopp", "Overgangstoerental stop", "Übergangsdrehzahl Stopp", "Vitesse de transition arrêt"),
    ("Run Time Pump 1", "Drifttid pump 1", "Bedrijfstijd pomp 1", "Laufzeit Pumpe 1", "Durée de marche pompe 1"),
    ("Run Time Pump 2", "Drifttid pump 2", "Bedrijfstijd pomp 2", "Laufzeit Pumpe 2", "Durée de marche pompe 2"),
    ("Run Time Pump 3", "Drifttid pump 3", "Bedrijfstijd pomp 3", "Laufzeit Pumpe 3", "Durée de marche pompe 3"),
    ("Run Time Pump 4", "Drifttid pump 4", "Bedrijfstijd pomp 4", "Laufzeit Pumpe 4", "Durée de marche pompe 4"),
    ("Run Time Pump 5", "Drifttid pump 5", "Bedrijfstijd pomp 5", "Laufzeit Pumpe 5", "Durée de marche pompe 5"),
    ("Run Time Pump 6", "Drifttid pump 6", "Bedrijfstijd pomp 6", "Laufzeit Pumpe 6", "Durée de marche pompe 6"),
    ("Pump Status", "Pumpstatus", "Pompstatus", "Pumpenstatus", "État des pompes"),
    # 4 protection
    ("Autoreset", "Autoåterställning", "Automatische reset", "Autoreset", "Réarmement automatique"),
    ("Number of Trips", "Antal trippar", "Aantal storingen", "Anzahl Abschaltungen", "Nombre de défauts"),
    ("Motor Temp", "Motortemperatur", "Motortemperatuur", "Motortemperatur", "Température moteur"),
    ("Overvoltage", "Överspänning", "Overspanning", "Überspannung", "Surtension"),
    ("Locked Rotor", "Låst rotor", "Geblokkeerde rotor", "Blockierter Rotor", "Rotor bloqué"),
    ("Power Fault", "Effektfel", "Vermogensfout", "Leistungsfehler", "Défaut de puissance"),
    ("Trip Conditions", "Tripvillkor", "Storingsvoorwaarden", "Abschaltbedingungen", "Conditions de défaut"),
    ("Motor Lost", "Motorbortfall", "Motor weg", "Motorverlust", "Perte moteur"),
    ("Low Voltage Override", "Underspänningsöverbrygg.", "Onderspanning overbruggen", "Unterspannungsüberbrückung", "Maintien sous-tension"),
    # 5 logic
    ("Comparators", "Komparatorer", "Comparatoren", "Komparatoren", "Comparateurs"),
    ("CA1 Value", "CA1 värde", "CA1 waarde", "CA1 Wert", "Valeur CA1"),
    ("CA1 Level HI", "CA1 nivå HÖG", "CA1 niveau HOOG", "CA1 Pegel HOCH", "Niveau haut CA1"),
    ("CA1 Level LO", "CA1 nivå LÅG", "CA1 niveau LAAG", "CA1 Pegel NIEDRIG", "Niveau bas CA1"),
    ("Timer 1", "Timer 1", "Timer 1", "Timer 1", "Temporisation 1"),
    ("Timer1 Trig", "Timer1 trigg", "Timer1 trigger", "Timer1 Auslöser", "Déclenchement tempo 1"),
    ("Timer1 Mode", "Timer1 läge", "Timer1 modus", "Timer1 Modus", "Mode tempo 1"),
    ("Timer1 Delay", "Timer1 fördröjning", "Timer1 vertraging", "Timer1 Verzögerung", "Retard tempo 1"),
    # 6 I/Os
    ("Analogue Outputs", "Analoga utgångar", "Analoge uitgangen", "Analogausgänge", "Sorties analogiques"),
    ("Analogue Inputs", "Analoga ingångar", "Analoge ingangen", "Analogeingänge", "Entrées analogiques"),
    ("Digital Inputs", "Digitala ingångar", "Digitale ingangen", "Digitaleingänge", "Entrées logiques"),
    ("Relays", "Reläer", "Relais", "Relais", "Relais"),
    ("Function", "Funktion", "Functie", "Funktion", "Fonction"),
    ("Function Min", "Funktion min", "Functie min", "Funktion min", "Fonction min"),
    ("Function Max", "Funktion max", "Functie max", "Funktion max", "Fonction max"),
    ("Bipolar", "Bipolär", "Bipolair", "Bipolar", "Bipolaire"),
    # 7 operation
    ("Process Value", "Processvärde", "Proceswaarde", "Prozesswert", "Valeur procédé"),
    ("Torque", "Moment", "Koppel", "Drehmoment", "Couple"),
    ("Shaft Power", "Axeleffekt", "Asvermogen", "Wellenleistung", "Puissance à l'arbre"),
    ("Electrical Power", "Elektrisk effekt", "Elektrisch vermogen", "Elektrische Leistung", "Puissance électrique"),
    ("Current", "Ström", "Stroom", "Strom", "Courant"),
    ("Output Voltage", "Utspänning", "Uitgangsspanning", "Ausgangsspannung", "Tension de sortie"),
    ("Frequency", "Frekvens", "Frequentie", "Frequenz", "Fréquence"),
    ("DC Voltage", "DC-spänning", "DC-spanning", "Zwischenkreisspannung", "Tension continue"),
    ("Heatsink Temp", "Kylfläns temp", "Koellichaam temp", "Kühlkörpertemp.", "Temp. radiateur"),
    ("PT100 1", "PT100 1", "PT100 1", "PT100 1", "PT100 1"),
    ("PT100 2", "PT100 2", "PT100 2", "PT100 2", "PT100 2"),
    ("PT100 3", "PT100 3", "PT100 3", "PT100 3", "PT100 3"),
    ("Status", "Status", "Status", "Status", "État"),
    ("Drive Status", "Drivsystemets status", "Status aandrijving", "Antriebsstatus", "État du variateur"),
    ("Trip Message", "Trippmeddelande", "Storingsmelding", "Fehlermeldung", "Message de défaut"),
    ("Digital In Status", "Status dig. ingångar", "Status dig. ingangen", "Status Digitaleingänge", "État entrées logiques"),
    ("Digital Out Status", "Status dig. utgångar", "Status dig. uitgangen", "Status Digitalausgänge", "État sorties logiques"),
    ("AnIn1", "AnIn1", "AnIn1", "AnIn1", "AnIn1"),
    ("AnIn2", "AnIn2", "AnIn2", "AnIn2", "AnIn2"),
    ("AnOut1", "AnOut1", "AnOut1", "AnOut1", "AnOut1"),
    ("Stored Values", "Lagrade värden", "Opgeslagen waarden", "Gespeicherte Werte", "Valeurs mémorisées"),
    ("Run Time", "Drifttid", "Bedrijfstijd", "Laufzeit", "Durée de marche"),
    ("Mains Time", "Nättid", "Nettijd", "Netzzeit", "Durée sous tension"),
    ("Energy", "Energi", "Energie", "Energie", "Énergie"),
    ("Reset Energy", "Nollställ energi", "Energie resetten", "Energie zurücksetzen", "RAZ énergie"),
    # 8 trip log
    ("Reset Trip Log", "Nollställ fellogg", "Storingslog wissen", "Fehlerspeicher löschen", "Effacer le journal"),
    ("Digital Inputs at Trip", "Dig. ingångar vid tripp", "Dig. ingangen bij storing", "Digitaleingänge bei Fehler", "Entrées logiques au défaut"),
    # 9 system data
    ("Drive Data", "Drivsystemdata", "Aandrijfgegevens", "Antriebsdaten", "Données variateur"),
    ("Drive Type", "Drivsystemtyp", "Type aandrijving", "Antriebstyp", "Type de variateur"),
    ("Software", "Programvara", "Software", "Software", "Logiciel"),
    ("Build Info", "Byggnadsinfo", "Bouwinformatie", "Build-Info", "Info de version"),
    ("Serial Number", "Serienummer", "Serienummer", "Seriennummer", "Numéro de série"),
    ("Number of PEBBs", "Antal PEBB", "Aantal PEBB's", "Anzahl PEBBs", "Nombre de PEBB"),
    ("Option Board", "Optionskort", "Optiekaart", "Optionskarte", "Carte option"),
    ("Checksum", "Kontrollsumma", "Controlesom", "Prüfsumme", "Somme de contrôle"),
    ("Communication", "Kommunikation", "Communicatie", "Kommunikation", "Communication"),
    ("Baud Rate", "Överföringshastighet", "Baudrate", "Baudrate", "Débit en bauds"),
    ("Address", "Adress", "Adres", "Adresse", "Adresse"),
    ("Comm Fault Mode", "Kommunikationsfelläge", "Communicatiefoutmodus", "Kommunikationsfehlermodus", "Mode défaut de communication"),
    ("IP Address", "IP-adress", "IP-adres", "IP-Adresse", "Adresse IP"),
    # A service
    ("Calibration", "Kalibrering", "Kalibratie", "Kalibrierung", "Étalonnage"),
    ("Current Gain U", "Strömförstärkning U", "Stroomversterking U", "Stromverstärkung U", "Gain courant U"),
    ("Current Gain V", "Strömförstärkning V", "Stroomversterking V", "Stromverstärkung V", "Gain courant V"),
    ("Current Gain W", "Strömförstärkning W", "Stroomversterking W", "Stromverstärkung W", "Gain courant W"),
    ("Fan Test", "Fläkttest", "Ventilatortest", "Lüftertest", "Test ventilateur"),
    # choice texts
    ("Off", "Av", "Uit", "Aus", "Arrêt"),
    ("On", "På", "Aan", "Ein", "Marche"),
    ("No", "Nej", "Nee", "Nein", "Non"),
    ("Yes", "Ja", "Ja", "Ja", "Oui"),
    ("No Copy", "Ingen kopiering", "Niet kopiëren", "Nicht kopieren", "Pas de copie"),
    ("Factory", "Fabrik", "Fabriek", "Werk", "Usine"),
    ("Remote", "Fjärr", "Op afstand", "Fern", "À distance"),
    ("Keyboard", "Tangentbord", "Toetsenbord", "Tastatur", "Clavier"),
    ("Com", "Kommunikation", "Communicatie", "Kommunikation", "Communication"),
    ("Option", "Option", "Optie", "Option", "Option"),
    ("V/Hz", "V/Hz", "V/Hz", "V/Hz", "V/Hz"),
    ("Asynchronous", "Asynkron", "Asynchroon", "Asynchron", "Asynchrone"),
    ("PM Synchronous", "PM synkron", "PM synchroon", "PM synchron", "Synchrone à aimants"),
    ("None", "Ingen", "Geen", "Keine", "Aucune"),
    ("Self", "Egen", "Eigen", "Eigen", "Autoventilé"),
    ("Forced", "Forcerad", "Geforceerd", "Fremd", "Forcée"),
    ("Short", "Kort", "Kort", "Kurz", "Courte"),
    ("Extended", "Utökad", "Uitgebreid", "Erweitert", "Étendue"),
    ("Trip", "Tripp", "Storing", "Abschaltung", "Défaut"),
    ("Limit", "Begränsning", "Begrenzing", "Begrenzung", "Limitation"),
    ("Alarm", "Larm", "Alarm", "Alarm", "Alarme"),
    ("Linear", "Linjär", "Lineair", "Linear", "Linéaire"),
    ("Quadratic", "Kvadratisk", "Kwadratisch", "Quadratisch", "Quadratique"),
    ("S-Curve", "S-kurva", "S-curve", "S-Kurve", "Courbe en S"),
    ("Normal DC", "Normal DC", "Normaal DC", "Normal DC", "CC normal"),
    ("Fast", "Snabb", "Snel", "Schnell", "Rapide"),
    ("Both", "Båda", "Beide", "Beide", "Les deux"),
    ("Decel", "Retardation", "Vertraging", "Verzögerung", "Décélération"),
    ("Coast", "Frirullning", "Uitlopen", "Austrudeln", "Roue libre"),
    ("Non Volatile", "Ej flyktig", "Niet-vluchtig", "Nicht flüchtig", "Non volatile"),
    ("Volatile", "Flyktig", "Vluchtig", "Flüchtig", "Volatile"),
    ("Invert", "Invers", "Omgekeerd", "Invertiert", "Inversé"),
    ("Min", "Min", "Min", "Min", "Min"),
    ("Max", "Max", "Max", "Max", "Max"),
    ("Min+Max", "Min+max", "Min+max", "Min+Max", "Min+max"),
    ("Fixed Master", "Fast master", "Vaste master", "Fester Master", "Maître fixe"),
    ("Alternating Master", "Växlande master", "Wisselende master", "Wechselnder Master", "Maître alterné"),
    ("Master and Backup", "Master och reserv", "Master en reserve", "Master und Reserve", "Maître et secours"),
    ("No Delay", "Ingen fördröjning", "Geen vertraging", "Keine Verzögerung", "Sans retard"),
    ("Sync Speed", "Synkront varvtal", "Synchroon toerental", "Synchrondrehzahl", "Vitesse synchrone"),
    ("Speed Off", "Varvtal av", "Toerental uit", "Drehzahl aus", "Vitesse arrêt"),
    ("Delay", "Fördröjning", "Vertraging", "Verzögerung", "Retard"),
    ("Alternate", "Växla", "Afwisselen", "Wechseln", "Alterné"),
    ("DigIn 1", "DigIn 1", "DigIn 1", "DigIn 1", "DigIn 1"),
    ("DigIn 2", "DigIn 2", "DigIn 2", "DigIn 2", "DigIn 2"),
    ("CA1", "CA1", "CA1", "CA1", "CA1"),
    ("Run", "Drift", "Draait", "Lauf", "Marche"),
    ("Ready", "Klar", "Gereed", "Bereit", "Prêt"),
    ("Brake", "Broms", "Rem", "Bremse", "Frein"),
    ("Run Right", "Start höger", "Start rechts", "Start rechts", "Marche droite"),
    ("Run Left", "Start vänster", "Start links", "Start links", "Marche gauche"),
    ("Stop", "Stopp", "Stop", "Stopp", "Arrêt"),
    ("Reset", "Återställ", "Reset", "Reset", "Réarmement"),
    ("Set Ctrl 1", "Set-styrning 1", "Setsturing 1", "Satzsteuerung 1", "Commande jeu 1"),
    ("Ext Trip", "Extern tripp", "Externe storing", "Externe Abschaltung", "Défaut externe"),
    ("Process Ref", "Processreferens", "Procesreferentie", "Prozesssollwert", "Consigne procédé"),
    ("Process Error", "Processavvikelse", "Procesafwijking", "Regelabweichung", "Écart procédé"),
    ("Process Output", "Processutsignal", "Procesuitgang", "Prozessausgang", "Sortie procédé"),
    ("Com Value", "Kommunikationsvärde", "Communicatiewaarde", "Kommunikationswert", "Valeur communication"),
    ("0-20 mA", "0-20 mA", "0-20 mA", "0-20 mA", "0-20 mA"),
    ("4-20 mA", "4-20 mA", "4-20 mA", "4-20 mA", "4-20 mA"),
    ("0-10 V", "0-10 V", "0-10 V", "0-10 V", "0-10 V"),
    ("2-10 V", "2-10 V", "2-10 V", "2-10 V", "2-10 V"),
    ("Unipolar", "Unipolär", "Unipolair", "Unipolar", "Unipolaire"),
    ("Continue", "Fortsätt", "Doorgaan", "Weiter", "Continuer"),
    ("Warning", "Varning", "Waarschuwing", "Warnung", "Avertissement"),
    ("Run Time 1", "Drifttid 1", "Bedrijfstijd 1", "Laufzeit 1", "Durée de marche 1"),
    ("Mains Time 1", "Nättid 1", "Nettijd 1", "Netzzeit 1", "Durée sous tension 1"),
    ("Fast Test", "Snabbtest", "Snelle test", "Schnelltest", "Test rapide"),
    ("Full Test", "Fullständigt test", "Volledige test", "Volltest", "Test complet"),
    # trip messages
    ("No Trip", "Ingen tripp", "Geen storing", "Keine Abschaltung", "Aucun défaut"),
    ("Motor I²t", "Motor I²t", "Motor I²t", "Motor-I²t", "I²t moteur"),
    ("PTC", "PTC", "PTC", "PTC", "PTC"),
    ("Mon MaxAlarm", "Lastvakt maxlarm", "Bewaking max-alarm", "Lastwächter Max-Alarm", "Surveillance alarme max"),
    ("Mon MinAlarm", "Lastvakt minlarm", "Bewaking min-alarm", "Lastwächter Min-Alarm", "Surveillance alarme min"),
    ("Comm Error", "Kommunikationsfel", "Communicatiefout", "Kommunikationsfehler", "Erreur de communication"),
    ("PT100", "PT100", "PT100", "PT100", "PT100"),
    ("Deviation", "Avvikelse", "Afwijking", "Abweichung", "Écart"),
    ("Pump", "Pump", "Pomp", "Pumpe", "Pompe"),
    ("Ext Mot Temp", "Extern motortemp.", "Externe motortemp.", "Ext. Motortemp.", "Temp. moteur externe"),
    ("Liquid Level", "Vätskenivå", "Vloeistofniveau", "Flüssigkeitsstand", "Niveau de liquide"),
    ("Over Temp", "Övertemperatur", "Overtemperatuur", "Übertemperatur", "Surchauffe"),
    ("Over Current F", "Överström F", "Overstroom F", "Überstrom F", "Surintensité F"),
    ("Over Volt D", "Överspänning D", "Overspanning D", "Überspannung D", "Surtension D"),
    ("Over Volt G", "Överspänning G", "Overspanning G", "Überspannung G", "Surtension G"),
    ("Over Volt M", "Överspänning M", "Overspanning M", "Überspannung M", "Surtension M"),
    ("Over Speed", "Övervarv", "Overtoeren", "Überdrehzahl", "Survitesse"),
    ("Under Voltage", "Underspänning", "Onderspanning", "Unterspannung", "Sous-tension"),
    ("Desat U+", "Desat U+", "Desat U+", "Entsätt. U+", "Désat. U+"),
    ("Desat U-", "Desat U-", "Desat U-", "Entsätt. U-", "Désat. U-"),
    ("Desat V+", "Desat V+", "Desat V+", "Entsätt. V+", "Désat. V+"),
    ("Desat V-", "Desat V-", "Desat V-", "Entsätt. V-", "Désat. V-"),
    ("Desat W+", "Desat W+", "Desat W+", "Entsätt. W+", "Désat. W+"),
    ("Desat W-", "Desat W-", "Desat W-", "Entsätt. W-", "Désat. W-"),
    ("Brake Chopper", "Bromschopper", "Remchopper", "Bremschopper", "Hacheur de freinage"),
    ("Earth Fault", "Jordfel", "Aardfout", "Erdschluss", "Défaut de terre"),
    ("Reserved", "Reserverad", "Gereserveerd", "Reserviert", "Réservé"),
    ("PEBB Fault", "PEBB-fel", "PEBB-fout", "PEBB-Fehler", "Défaut PEBB"),
    ("PEBB Over Temp", "PEBB övertemp.", "PEBB overtemp.", "PEBB-Übertemp.", "Surchauffe PEBB"),
    ("PEBB Desat", "PEBB desat", "PEBB desat", "PEBB-Entsätt.", "Désat. PEBB"),
    ("PEBB Comm", "PEBB kommunikation", "PEBB communicatie", "PEBB-Kommunikation", "Communication PEBB"),
    ("PEBB Fan", "PEBB fläkt", "PEBB ventilator", "PEBB-Lüfter", "Ventilateur PEBB"),
    ("Safe Stop", "Säkert stopp", "Veilige stop", "Sicherer Halt", "Arrêt sûr"),
    ("Internal Error", "Internt fel", "Interne fout", "Interner Fehler", "Erreur interne"),
    # HCB messages
    ("OK", "OK", "OK", "OK", "OK"),
    ("Desaturation", "Desaturering", "Desaturatie", "Entsättigung", "Désaturation"),
    ("Over Current", "Överström", "Overstroom", "Überstrom", "Surintensité"),
    ("DC Unbalance", "DC-obalans", "DC-onbalans", "DC-Unsymmetrie", "Déséquilibre CC"),
    ("Gate Supply", "Gatematning", "Gatevoeding", "Gate-Versorgung", "Alimentation de grille"),
    ("Fibre Link", "Fiberlänk", "Glasvezelverbinding", "Lichtwellenleiter", "Liaison fibre"),
    ("Fan Failure", "Fläktfel", "Ventilatorstoring", "Lüfterausfall", "Panne ventilateur"),
    # PEBB signals
    ("Current U", "Ström U", "Stroom U", "Strom U", "Courant U"),
    ("Current V", "Ström V", "Stroom V", "Strom V", "Courant V"),
    ("Current W", "Ström W", "Stroom W", "Strom W", "Courant W"),
    ("IGBT Temp U", "IGBT temp U", "IGBT temp U", "IGBT-Temp. U", "Temp. IGBT U"),
    ("IGBT Temp V", "IGBT temp V", "IGBT temp V", "IGBT-Temp. V", "Temp. IGBT V"),
    ("IGBT Temp W", "IGBT temp W", "IGBT temp W", "IGBT-Temp. W", "Temp. IGBT W"),
    ("Board Temp", "Korttemperatur", "Kaarttemperatuur", "Platinentemperatur", "Temp. carte"),
    ("Fan Speed", "Fläktvarvtal", "Ventilatortoerental", "Lüfterdrehzahl", "Vitesse ventilateur"),
    ("Gate Status", "Gatestatus", "Gatestatus", "Gate-Status", "État des grilles"),
    ("HCB Message", "HCB-meddelande", "HCB-melding", "HCB-Meldung", "Message HCB"),
    ("Output Frequency", "Utfrekvens", "Uitgangsfrequentie", "Ausgangsfrequenz", "Fréquence de sortie"),
)


# --------------------------------------------------------------------------
# E register format (the drive's 16-bit decimal float)
# --------------------------------------------------------------------------
def f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def e_word(value):
    f = f32(float(value))
    t, n, whole = f, 0, False
    while True:
        if t == int(t):
            whole = True
            break
        if n == 16:
            break
        t = f32(t) * 10.0
        n += 1
    if whole and n == 0 and 0 <= f <= 32767:
        return int(f)
    positive = f32(t) >= 0
    e, m = -n, abs(f32(t))
    while m > 1000:
        m = m / 10.0
        e += 1
    mant = int(m + 0.5)
    if not positive:
        mant = -mant
    return 0x8000 | ((e & 0xF) << 11) | (mant & 0x7FF)


def e_value(word):
    if not word & 0x8000:
        return float(word)
    exp = (word >> 11) & 0xF
    if exp & 0x8:
        exp -= 16
    mant = word & 0x7FF
    if mant & 0x400:
        mant -= 2048
    return mant * (10.0 ** exp)


def to_number(text):
    try:
        return float(text.replace(",", "."))
    except ValueError:
        return 0.0


# --------------------------------------------------------------------------
# Parameter tree
# --------------------------------------------------------------------------
B62 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"


class Item:
    def __init__(self, text, **kw):
        self.text = text                 # English text (translated by texts())
        self.children = kw.pop("children", [])
        self.menu = kw.pop("menu", False)
        self.code = None
        self.digit = kw.pop("digit", None)   # explicit last code character
        self.f = [""] * 27
        self.choices = kw.pop("choices", None)   # list of English choice texts
        self.raw_choices = kw.pop("raw_choices", None)  # untranslated choices
        self.pool = kw.pop("pool", None)
        self.reg = kw.pop("reg", None)
        self.cform = kw.pop("cform", False)
        self.noread = kw.pop("noread", False)
        self.trip_texts = kw.pop("trip_texts", False)
        for k, v in kw.items():
            self.f[int(k[1:])] = v

    @property
    def regs(self):
        return int(self.f[24]) if self.f[24] else 1

    @property
    def is_leaf_value(self):
        return not self.menu


def menu(text, children, hidden=False, reg=None, **kw):
    it = Item(text, children=children, menu=True, f3="M", f4="0", f5="x",
              f14="Y" if hidden else "", **kw)
    it.reg = reg
    return it


def value(text, unit="", typ="E", default="0", mn="0", mx="", dec="", mode="N",
          wclass="1", regs=1, sep="", scale="", tag="", hidden=False, nominal="",
          defaults=None, cform=False, reg=None, mask=""):
    d = defaults or ([default] * 4 if mode == "N" else [default, "", "", ""])
    if typ == "U_Int" and not mask:
        mask = "N"
    return Item(text, pool="set" if mode == "N" else "shared", reg=reg, cform=cform,
                f3="0", f4=wclass, f6=mn, f7=mx, f8=d[0], f9=d[1], f10=d[2], f11=d[3],
                f12=scale, f13=unit, f14="Y" if hidden else "", f18=tag, f19=typ,
                f20=dec, f22=mask, f23=sep, f24=str(regs), f25=mode, f26=nominal)


def choice(text, options, default=0, mode="N", wclass="1", hidden=False, reg=None,
           cform=False, raw=False, defaults=None):
    if defaults is None:
        defaults = [str(default)] * 4 if mode == "N" else [str(default), "", "", ""]
    it = Item(text, pool="set" if mode == "N" else "shared", reg=reg, cform=cform,
              f3=str(len(options)), f4=wclass, f6="0", f7=str(len(options) - 1),
              f8=defaults[0], f9=defaults[1], f10=defaults[2], f11=defaults[3],
              f14="Y" if hidden else "", f19="U_Int", f22="N", f24="1", f25=mode)
    if raw:
        it.raw_choices = options
    else:
        it.choices = options
    return it


def numchoice(text, options, direction, unit="", default="0", mn="0", mx="", dec="",
              mode="N", defaults=None):
    """Numeric value whose special values show texts: direction "Y" names the
    values 0, 1, ... and "N" the values 0, -1, -2, ..."""
    d = defaults or ([default] * 4 if mode == "N" else [default, "", "", ""])
    it = Item(text, pool="set" if mode == "N" else "shared",
              f3=str(len(options)), f4="1", f6=mn, f7=mx,
              f8=d[0], f9=d[1], f10=d[2], f11=d[3], f13=unit, f15="Y", f16=direction,
              f19="E", f20=dec, f24="1", f25=mode)
    it.choices = options
    return it


def ro(text, unit="", typ="E", regs=1, sep="", scale="", dec="", tag="", mask="",
       reg=None, noread=False, options=None, raw_options=None, trip_texts=False):
    if typ == "U_Int" and not mask:
        mask = "N"
    n_texts = len(TRIP_MESSAGES) if trip_texts else len(options or raw_options or [])
    it = Item(text, pool="input", reg=reg, noread=noread, trip_texts=trip_texts,
              f3=str(n_texts), f4="0", f12=scale, f13=unit,
              f18=tag, f19=typ, f20=dec, f22=mask, f23=sep, f24=str(regs), f25="Y")
    it.choices = options
    it.raw_choices = raw_options
    return it


def action(text, options, reg=None):
    """An editable command that Load to Drive never writes (write class 3)."""
    return choice(text, options, mode="Y", wclass="3", reg=reg)


# Character set of the name parameters (index = register value).
NAME_CHARS = ([" "] + [chr(c) for c in range(ord("A"), ord("Z") + 1)]
              + [chr(c) for c in range(ord("a"), ord("z") + 1)]
              + [str(d) for d in range(10)]
              + ["-", ".", "/", "_", "Å", "Ä", "Ö", "Ü", "å", "ä", "ö", "ü", "é", "è"])


def name_param(text, regs, mode="Y", wclass="1"):
    it = Item(text, pool="shared" if mode == "Y" else "set",
              f3=str(len(NAME_CHARS)), f4=wclass, f6="0", f7=str(len(NAME_CHARS) - 1),
              f8="0", f9="0" if mode == "N" else "", f10="0" if mode == "N" else "",
              f11="0" if mode == "N" else "", f18="String", f19="U_Int", f22="N",
              f24=str(regs), f25=mode)
    it.raw_choices = NAME_CHARS
    return it


TRIP_MESSAGES = [
    "No Trip", "Motor I²t", "PTC", "Motor Lost", "Locked Rotor", "Ext Trip",
    "Mon MaxAlarm", "Mon MinAlarm", "Comm Error", "PT100", "Deviation", "Pump",
    "Ext Mot Temp", "Liquid Level", "Brake", "Option", "Over Temp", "Over Current F",
    "Over Volt D", "Over Volt G", "Over Volt M", "Over Speed", "Under Voltage",
    "Power Fault", "Desat U+", "Desat U-", "Desat V+", "Desat V-", "Desat W+",
    "Desat W-", "Brake Chopper", "Earth Fault", "Reserved", "PEBB Fault",
    "PEBB Over Temp", "PEBB Desat", "PEBB Comm", "PEBB Fan", "Safe Stop",
    "Internal Error",
]
HCB_MESSAGES = ["OK", "Desaturation", "Over Current", "Over Temp", "DC Unbalance",
                "Gate Supply", "Fibre Link", "Fan Failure"]

OUTPUT_FUNCTIONS = [  # selections 0..21 of the analogue output function
    "Off", "Speed", "Torque", "Shaft Power", "Electrical Power", "Current",
    "Output Voltage", "Frequency", "DC Voltage", "Heatsink Temp", "PT100 1",
    "PT100 2", "PT100 3", "Energy", "Run Time", "Mains Time", "Process Ref",
    "Process Value", "Process Error", "Process Output", "Com Value", "Option",
]
OUTPUT_SETUP = ["0-20 mA", "4-20 mA", "0-10 V", "2-10 V"]
SOURCES = ["Remote", "Keyboard", "Com", "Option"]


def analogue_output(n, function, fmax):
    return menu("AnOut%d" % n, [
        choice("Function", OUTPUT_FUNCTIONS, default=function, mode="Y"),
        value("Function Min", dec="2", mode="Y", default="0", mn="-1000000", mx="1000000"),
        value("Function Max", dec="2", mode="Y", default=fmax, mn="-1000000", mx="1000000"),
        choice("Setup", OUTPUT_SETUP, default=1, mode="Y"),
        choice("Bipolar", ["Unipolar", "Bipolar"], mode="Y"),
    ])


def trip_entry(n):
    base = REG_TRIPLOG + TRIP_STRIDE * (n - 1)
    it = menu("Trip %d" % n, [
        ro("Run Time", "h:m:s", typ="U_Int", regs=3, sep=":"),
        ro("Process Value", "", dec="1"),
        ro("Speed", "rpm"),
        ro("Torque", "%", dec="1"),
        ro("Shaft Power", "kW", dec="1"),
        ro("Current", "A", dec="1"),
        ro("Output Voltage", "V"),
        ro("Frequency", "Hz", dec="1"),
        ro("DC Voltage", "V"),
        ro("Heatsink Temp", "°C", typ="S_Int"),
        ro("Digital Inputs at Trip", typ="U_Int", mask="255"),
        ro("Drive Status", typ="U_Int"),
    ], reg=base, f19="U_Int", f21="Y", f22="N", f24="1", f25="Y")
    it.pool = "input"
    return it


def build_tree(fam):
    """The parameter tree of one family member (fam: dict of family values)."""
    return [
        menu("Setup", [
            choice("Select Set", ["A", "B", "C", "D"], mode="Y", wclass="2", raw=True),
            action("Copy Set", ["No Copy", "A>B", "A>C", "A>D", "A>ABCD"]),
            action("Default>Set", ["A", "B", "C", "D", "ABCD", "Factory"]),
            name_param("Unit Name", 12),
            menu("Clock", [
                value("Time", "h:m:s", typ="T", default="0:00:00", mn="", mode="Y",
                      regs=3, sep=":"),
                value("Date", "", typ="T_YYMMDD", default="24:01:01", mn="", mode="Y",
                      regs=3, sep=":"),
            ]),
            choice("Keyboard Lock", ["Off", "On"], mode="Y"),
        ]),
        menu("Motor Data", [
            menu("Operation", [
                choice("Reference Control", SOURCES, default=0, mode="Y", reg=REG_REF_SOURCE),
                choice("Run/Stop Control", SOURCES, default=0, mode="Y", reg=REG_RUN_SOURCE),
                choice("Drive Mode", ["Speed", "Torque", "V/Hz"]),
                choice("Select Motor", ["M1", "M2", "M3", "M4"], raw=True),
                choice("Motor Type", ["Asynchronous", "PM Synchronous"]),
            ]),
            menu("Motor Nameplate", [
                value("Motor Voltage", "V", default="400", mn="100", mx="700"),
                value("Motor Frequency", "Hz", default="50", mn="24", mx="400",
                      tag="Gen_Poles_Freq"),
                value("Motor Power", "W", default=fam["pnom0"], mn="0",
                      mx="1000000", nominal="Pnom"),
                value("Motor Current", "A", default=fam["inom0"], mn="0", mx="1000",
                      dec="1", nominal="Inom"),
                value("Motor Speed", "rpm", default=fam["speed"], mn="50", mx="24000",
                      tag="Gen_Poles_Speed"),
                value("Motor Poles", "", typ="U_Int", default="4", mn="2", mx="144",
                      tag="Poles"),
                value("Motor Cos Phi", "", default=fam["cosphi"], mn="0,50", mx="1",
                      dec="2"),
                choice("Motor Ventilation", ["None", "Self", "Forced"], default=1),
                action("Motor ID Run", ["Off", "Short", "Extended"]),
            ]),
            menu("Motor Protection", [
                choice("Motor I²t Type", ["Off", "Trip", "Limit"], default=1),
                value("Motor I²t Current", "%", default="100", mn="0", mx="150"),
                value("Motor I²t Time", "s", default="60", mn="60", mx="1200"),
                choice("PTC Input", ["Off", "On"]),
            ]),
            menu("Motor PT100", [
                choice("PT100 Inputs", ["Off", "PT100 1", "PT100 1+2", "PT100 1+2+3"],
                       raw=True),
                value("PT100 Alarm", "°C", default="120", mn="0", mx="200"),
                value("PT100 Trip", "°C", default="140", mn="0", mx="200"),
            ]),
            menu("Motor Model", [
                value("Stator Resistance", "mOhm", default=fam["rs"], mn="0", mx="100000",
                      hidden=True, wclass="2"),
                value("Magnetising Current", "A", default=fam["imag"], mn="0", mx="1000",
                      dec="1", hidden=True, wclass="2"),
            ], hidden=True),
        ]),
        menu("Parameter Set", [
            menu("Reference", [
                value("Set/View Reference", "", default="0", mn="-16384", mx="16384",
                      mode="Y", wclass="3").with_digit("0"),
                choice("Reference Memory", ["Off", "On"], default=1, mode="Y"),
            ]),
            menu("Process", [
                choice("Process Source", ["F(AnIn)", "Speed", "Torque", "Shaft Power",
                                          "F(Speed)", "F(Torque)", "F(Bus)"], default=1),
                choice("Process Unit", ["Off", "%", "°C", "mg/l", "kPa", "bar", "l/s",
                                        "m³/h", "rpm"], default=8, raw=True),
                name_param("User Unit", 6, mode="N"),
                value("Process Min", "", default="0", mn="-10000", mx="10000", dec="3"),
                value("Process Max", "", default=fam["maxspeed"], mn="-10000", mx="10000",
                      dec="3"),
                choice("Ratio", ["Linear", "Quadratic"]),
                value("F(Value) Proc Min", "", default="0", mn="0", mx="10000", dec="3"),
                value("F(Value) Proc Max", "", default=fam["maxspeed"], mn="0",
                      mx="10000", dec="3"),
            ]),
            menu("Start/Stop", [
                value("Acc Time", "s", default="10", mn="0,50", mx="3600", dec="2", cform=True),
                value("Dec Time", "s", default="10", mn="0,50", mx="3600", dec="2", cform=True),
                value("Acc Time to MinSpeed", "s", default="10", mn="0,50", mx="3600",
                      dec="2", cform=True),
                choice("Acc Ramp Type", ["Linear", "S-Curve"], cform=True),
                value("Dec Time from MinSpeed", "s", default="10", mn="0,50", mx="3600",
                      dec="2", cform=True),
                choice("Dec Ramp Type", ["Linear", "S-Curve"], cform=True),
                choice("Start Mode", ["Fast", "Normal DC"], default=1, cform=True),
                choice("Spinstart", ["Off", "On", "Both"], cform=True),
                choice("Stop Mode", ["Decel", "Coast"], cform=True),
                value("Brake Release Time", "s", default="0", mn="0", mx="3", dec="2",
                      cform=True),
                value("Brake Engage Time", "s", default="0", mn="0", mx="3", dec="2",
                      cform=True),
                value("Brake Wait Time", "s", default="0", mn="0", mx="30", dec="2",
                      cform=True),
                value("Brake Release Speed", "rpm", default="0", mn="-4000", mx="4000",
                      cform=True),
                value("Brake Fault Time", "s", default="1", mn="0", mx="5", dec="2",
                      cform=True),
                choice("Vector Brake", ["Off", "On"], cform=True),
                value("DC Brake Current", "%", default="50", mn="0", mx="150", cform=True),
                value("DC Brake Time", "s", default="0", mn="0", mx="60", dec="1",
                      cform=True),
                value("Release Torque", "%", default="0", mn="-400", mx="400", cform=True),
            ]),
            menu("Speed", [
                value("Min Speed", "rpm", default="0", mn="0", mx="24000"),
                numchoice("Sleep Below MinSpeed", ["Off"], "Y", "s", default="0", mn="0",
                          mx="3600", dec="1"),
                numchoice("Max Speed", ["Sync Speed"], "Y", "rpm", default="0", mn="0",
                          mx="24000"),
                value("Skip Speed 1 Low", "rpm", default="0", mn="0", mx="24000"),
                value("Skip Speed 1 High", "rpm", default="0", mn="0", mx="24000"),
                value("Skip Speed 2 Low", "rpm", default="0", mn="0", mx="24000"),
                value("Skip Speed 2 High", "rpm", default="0", mn="0", mx="24000"),
                value("Jog Speed", "rpm", default="50", mn="-24000", mx="24000"),
            ]),
            menu("Torques", [
                value("Current Limit", "%", default="120", mn="0", mx="400"),
                value("Max Torque", "%", default="120", mn="0", mx="400"),
                choice("IxR Compensation", ["Off", "On"]),
                choice("Flux Optimization", ["Off", "On"]),
                value("Max Power", "%", default="150", mn="0", mx="400"),
            ]),
            menu("Preset References", [
                choice("Motor Pot", ["Non Volatile", "Volatile"]),
            ] + [value("Preset Ref %d" % k, "", default=str(250 * (k - 1)), mn="-16384",
                       mx="16384") for k in range(1, 8)]),
            menu("PID Process Control", [
                choice("PID Control", ["Off", "On", "Invert"]),
                value("PID P Gain", "", default="1", mn="0", mx="30", dec="1"),
                value("PID I Time", "s", default="1", mn="0", mx="1800", dec="2"),
                value("PID D Time", "s", default="0", mn="0", mx="30", dec="2"),
            ]),
            menu("Load Monitor", [
                choice("Alarm Select", ["Off", "Min", "Max", "Min+Max"]),
                choice("Ramp Alarm", ["Off", "On"]),
                value("Alarm Start Delay", "s", default="2", mn="0", mx="3600"),
                value("Max Alarm Margin", "%", default="15", mn="0", mx="400"),
            ]),
            menu("Pump/Fan Control", [
                choice("Pump Enable", ["Off", "On"], mode="Y"),
                value("Number of Drives", "", typ="U_Int", default="2", mn="1", mx="7",
                      mode="Y"),
                choice("Select Drive", ["Fixed Master", "Alternating Master",
                                        "Master and Backup"], mode="Y"),
                value("Change Timer", "h:m:s", typ="T_HHMMSST", default="50:00:00", mn="",
                      mode="Y", regs=3, sep=":"),
                value("Drives on Change", "", typ="U_Int", default="0", mn="0", mx="6",
                      mode="Y"),
                value("Backup Drives", "", typ="U_Int", default="0", mn="0", mx="5",
                      mode="Y"),
                value("Upper Band", "%", default="10", mn="0", mx="100", mode="Y"),
                value("Lower Band", "%", default="10", mn="0", mx="100", mode="Y"),
                value("Start Delay", "s", default="0", mn="0", mx="999", mode="Y"),
                value("Stop Delay", "s", default="0", mn="0", mx="999", mode="Y"),
                value("Upper Limit", "%", default="0", mn="0", mx="100", mode="Y"),
                value("Lower Limit", "%", default="0", mn="0", mx="100", mode="Y"),
                value("Settle Time Start", "s", default="0", mn="0", mx="999", mode="Y"),
                value("Transition Speed Start", "%", default="60", mn="0", mx="100", mode="Y"),
                value("Settle Time Stop", "s", default="0", mn="0", mx="999", mode="Y"),
                value("Transition Speed Stop", "%", default="60", mn="0", mx="100", mode="Y"),
            ] + [ro("Run Time Pump %d" % k, "h", typ="U_Int", reg=REG_PUMP_RUNTIME + k - 1)
                 for k in range(1, 7)] + [
                ro("Pump Status", "", typ="U_Int", regs=6, reg=REG_PUMP_STATUS, noread=True),
            ]),
        ]),
        menu("Protection", [
            menu("Autoreset", [
                value("Number of Trips", "", typ="U_Int", default="0", mn="0", mx="10",
                      mode="Y"),
                numchoice("Motor Temp", ["No Delay", "Off", "Trip"], "N", "s",
                          default="-1", mn="-2", mx="3600", mode="Y"),
                numchoice("Overvoltage", ["No Delay", "Off", "Trip"], "N", "s",
                          default="-1", mn="-2", mx="3600", mode="Y"),
                numchoice("Locked Rotor", ["No Delay", "Off", "Trip"], "N", "s",
                          default="-1", mn="-2", mx="3600", mode="Y"),
                numchoice("Power Fault", ["No Delay", "Off", "Trip"], "N", "s",
                          default="-1", mn="-2", mx="3600", mode="Y"),
            ]),
            menu("Trip Conditions", [
                choice("Motor Lost", ["Off", "Trip"], mode="Y"),
                choice("Locked Rotor", ["Off", "On"], mode="Y"),
                choice("Power Fault", ["Trip", "Alarm"], mode="Y"),
                choice("Low Voltage Override", ["Off", "On"], mode="Y"),
            ]),
        ]),
        menu("Logic & Timers", [
            menu("Comparators", [
                choice("CA1 Value", ["Speed", "Torque", "Current", "Process Value"],
                       mode="Y"),
                value("CA1 Level HI", "", default="300", mn="-10000", mx="10000", mode="Y"),
                value("CA1 Level LO", "", default="200", mn="-10000", mx="10000", mode="Y"),
            ]),
            menu("Timer 1", [
                choice("Timer1 Trig", ["Off", "DigIn 1", "DigIn 2", "CA1"], mode="Y"),
                choice("Timer1 Mode", ["Off", "Delay", "Alternate"], mode="Y"),
                value("Timer1 Delay", "h:m:s", typ="T_HHMMSST", default="0:00:05", mn="",
                      mode="Y", regs=3, sep=":"),
            ]),
        ]),
        menu("I/Os", [
            # function, and a maximum inside that function's range
            menu("Analogue Outputs", [analogue_output(1, 1, fam["maxspeed"]),
                                      analogue_output(2, 2, "100"),
                                      analogue_output(3, 9, "100"),
                                      analogue_output(4, 17, "100")]),
            menu("Analogue Inputs", [
                choice("AnIn1 Function", ["Off", "Process Ref", "Process Value"],
                       default=1, mode="Y"),
                choice("AnIn1 Setup", OUTPUT_SETUP, default=1, mode="Y"),
                choice("AnIn2 Function", ["Off", "Process Ref", "Process Value"],
                       mode="Y"),
                choice("AnIn2 Setup", OUTPUT_SETUP, default=1, mode="Y"),
            ]),
            menu("Digital Inputs", [
                choice("DigIn %d" % k, ["Off", "Run Right", "Run Left", "Stop", "Reset",
                                        "Set Ctrl 1", "Ext Trip"], default=d, mode="Y")
                for k, d in ((1, 3), (2, 1), (3, 0), (4, 0))
            ]),
            menu("Relays", [
                choice("Relay %d" % k, ["Off", "Ready", "Trip", "Run", "Brake"],
                       default=d, mode="Y") for k, d in ((1, 2), (2, 3), (3, 1))
            ]),
        ]),
        menu("Operation/Status", [
            menu("Operation", [
                ro("Process Value", "", dec="1", reg=REG_OPERATION),
                ro("Speed", "rpm"),
                ro("Torque", "%", dec="1"),
                ro("Shaft Power", "W"),
                ro("Electrical Power", "W"),
                ro("Current", "A", dec="1"),
                ro("Output Voltage", "V"),
                ro("Frequency", "Hz", dec="1"),
                ro("DC Voltage", "V"),
                ro("Heatsink Temp", "°C", typ="S_Int"),
                ro("PT100 1", "°C", typ="S_Int"),
                ro("PT100 2", "°C", typ="S_Int"),
                ro("PT100 3", "°C", typ="S_Int"),
            ]),
            menu("Status", [
                ro("Drive Status", "", typ="U_Int", reg=REG_STATUS),
                ro("Trip Message", "", typ="U_Int", trip_texts=True),
                ro("Digital In Status", "", typ="U_Int", mask="255"),
                ro("Digital Out Status", "", typ="U_Int", mask="15"),
                ro("AnIn1", "%", typ="S_Int", scale="10", dec="1"),
                ro("AnIn2", "%", typ="S_Int", scale="10", dec="1"),
                ro("AnOut1", "%", typ="S_Int", scale="10", dec="1"),
            ]),
            menu("Stored Values", [
                ro("Run Time", "h:m:s", typ="U_Int", regs=3, sep=":", reg=REG_STORED),
                ro("Mains Time", "h:m:s", typ="U_Int", regs=3, sep=":"),
                ro("Energy", "Wh"),
                action("Reset Energy", ["No", "Yes"]),
            ]),
        ]),
        menu("View Trip Log", [trip_entry(n) for n in range(1, 10)] + [
            action("Reset Trip Log", ["No", "Yes"]),
        ]),
        menu("System Data", [
            menu("Drive Data", [
                ro("Drive Type", "", typ="U_Int", tag="S", reg=REG_SIZE_CODE),
                ro("Software", "", typ="U_Int", tag="V", reg=REG_VERSION),
                ro("Build Info", "", typ="U_Int", regs=6, tag="Build_Info", reg=REG_SYSTEM),
                ro("Serial Number", "", typ="U_Int", regs=6, tag="Build_Info"),
                ro("Number of PEBBs", "", typ="U_Int", tag="PEBB_Nr"),
                ro("Option Board", "", typ="H"),
                ro("Checksum", "", typ="H", regs=2),
            ]),
            menu("Communication", [
                choice("Baud Rate", ["2400", "4800", "9600", "19200", "38400", "57600"],
                       default=2, mode="Y", raw=True),
                value("Address", "", typ="U_Int", default="1", mn="1", mx="247", mode="Y"),
                choice("Comm Fault Mode", ["Off", "Warning", "Trip"], mode="Y"),
                ro("IP Address", "", typ="U_Int", regs=4, sep="."),
            ]),
        ]),
        menu("Service", [
            menu("Calibration", [
                value("Current Gain U", "", default="1", mn="0,8", mx="1,2", dec="3",
                      mode="Y", hidden=True, wclass="2"),
                value("Current Gain V", "", default="1", mn="0,8", mx="1,2", dec="3",
                      mode="Y", hidden=True, wclass="2"),
                value("Current Gain W", "", default="1", mn="0,8", mx="1,2", dec="3",
                      mode="Y", hidden=True, wclass="2"),
            ], hidden=True),
            action("Fan Test", ["Off", "Fast Test", "Full Test"]).hide(),
        ], hidden=True),
    ]


def _with_digit(self, d):
    self.digit = d
    return self


def _hide(self):
    self.f[14] = "Y"
    return self


Item.with_digit = _with_digit
Item.hide = _hide


# Numbered texts: "Trip 3", "Preset Ref 2", "DigIn 4", ...
NUMBERED = {
    "Trip": ("Tripp", "Storing", "Fehler", "Défaut"),
    "Preset Ref": ("Förinställd ref", "Vaste ref", "Festsollwert", "Consigne prédéfinie"),
    "DigIn": ("DigIn", "DigIn", "DigIn", "DigIn"),
    "Relay": ("Relä", "Relais", "Relais", "Relais"),
    "AnOut": ("AnOut", "AnOut", "AnOut", "AnOut"),
}
tr(
    ("Setup", "Inställning", "Instellingen", "Einstellung", "Configuration"),
    ("AnIn1 Function", "AnIn1 funktion", "AnIn1 functie", "AnIn1 Funktion", "Fonction AnIn1"),
    ("AnIn1 Setup", "AnIn1 inställning", "AnIn1 instelling", "AnIn1 Einstellung", "Réglage AnIn1"),
    ("AnIn2 Function", "AnIn2 funktion", "AnIn2 functie", "AnIn2 Funktion", "Fonction AnIn2"),
    ("AnIn2 Setup", "AnIn2 inställning", "AnIn2 instelling", "AnIn2 Einstellung", "Réglage AnIn2"),
    ("F(AnIn)", "F(AnIn)", "F(AnIn)", "F(AnIn)", "F(AnIn)"),
    ("F(Speed)", "F(varvtal)", "F(toerental)", "F(Drehzahl)", "F(vitesse)"),
    ("F(Torque)", "F(moment)", "F(koppel)", "F(Drehmoment)", "F(couple)"),
    ("F(Bus)", "F(buss)", "F(bus)", "F(Bus)", "F(bus)"),
)


# Texts that read the same in every language.
NEUTRAL = {"A", "B", "C", "D", "ABCD", "A>B", "A>C", "A>D", "A>ABCD"}


def texts(en):
    """The text in every language, in the order of LANGS."""
    if en in NEUTRAL:
        return [en] * len(LANGS)
    if en in TR:
        return [en] + list(TR[en])
    head, _, num = en.rpartition(" ")
    if not head or not num.isdigit():
        head, num = en.rstrip("0123456789"), en[len(en.rstrip("0123456789")):]
        sep = ""
    else:
        sep = " "
    if head in NUMBERED and num:
        return [en] + [t + sep + num for t in NUMBERED[head]]
    raise KeyError("no translation for %r" % en)


# --------------------------------------------------------------------------
# Codes, registers and read blocks
# --------------------------------------------------------------------------
def assign_codes(items, prefix=""):
    nxt = 1
    for it in items:
        if it.digit is not None:
            d = it.digit
            nxt = B62.index(d) + 1
        else:
            d = B62[nxt]
            nxt += 1
        it.code = prefix + d
        it.level = len(it.code)
        it.f[1] = it.code
        it.f[2] = str(it.level)
        assign_codes(it.children, it.code)


def align(n):
    return ((n - 1 + 9) // 10) * 10 + 1


def table_of(reg):
    if 1 <= reg <= 9999:
        return 1
    if 10001 <= reg <= 19999:
        return 2
    if 30001 <= reg <= 39999:
        return 3
    if 40001 <= reg <= 49999:
        return 4
    return 0


def assign_registers(items, counters, aligned=True):
    if aligned:
        for key in counters:
            counters[key] = align(counters[key])
    for it in items:
        if it.menu:
            if it.reg is not None:
                it.f[0] = str(it.reg)
                counters["input"] = it.reg + 1
            assign_registers(it.children, counters, it.reg is None)
            continue
        if it.reg is None:
            it.reg = counters[it.pool]
            counters[it.pool] += it.regs
        elif it.pool == "input":
            counters["input"] = it.reg + it.regs
        if it.cform:
            it.f[0] = "C%05d" % (it.reg ^ CSV_REGISTER_MASK)
        else:
            it.f[0] = str(it.reg)


def assign_blocks(items):
    """Field 5: the first item of a run of readable siblings (same table, same
    set mode, consecutive registers) reads the whole run; the others say x."""
    run = []

    def close():
        if run:
            run[0].f[5] = str(sum(r.regs for r in run))
            for r in run[1:]:
                r.f[5] = "x"
            run.clear()

    for it in items:
        if it.menu:
            close()
            if it.reg is not None:      # a trip-log entry reads itself and its children
                total = 1
                expect = it.reg + 1
                for c in it.children:
                    assert not c.menu and c.reg == expect, (it.code, c.code)
                    expect += c.regs
                    total += c.regs
                    c.f[5] = "x"
                it.f[5] = str(total)
            else:
                assign_blocks(it.children)
            continue
        if it.noread:
            close()
            it.f[5] = "x"
            continue
        if run:
            last = run[-1]
            if (table_of(last.reg) != table_of(it.reg) or last.f[25] != it.f[25]
                    or last.reg + last.regs != it.reg
                    or sum(r.regs for r in run) + it.regs > MAX_BLOCK):
                close()
        run.append(it)
    close()


def walk(items):
    for it in items:
        yield it
        yield from walk(it.children)


def language_lines(it, lang_index, trips):
    lang = LANGS[lang_index]
    text = texts(it.text)[lang_index]
    fields = ["*" + lang, text]
    if it.trip_texts:
        fields += [texts(t)[lang_index] for t in TRIP_MESSAGES]
    elif it.raw_choices is not None:
        fields += list(it.raw_choices)
    elif it.choices is not None:
        fields += [texts(c)[lang_index] for c in it.choices]
        if it.f[16] == "N":
            fields.append("")       # spare column of the negative-choice rows
    return ";".join(fields)


# --------------------------------------------------------------------------
# The family
# --------------------------------------------------------------------------
FAMILIES = {
    "VKC": dict(
        code=4101, version=(0x0401, 0x0000), version_text="V4.01", utf8=False,
        title="Compact drive", power="0.75-15 kW", pebbs=1,
        sizes=[(1, "VKC-0022", "2,2", "750"), (2, "VKC-0041", "4,1", "1500"),
               (3, "VKC-0095", "9,5", "4000"), (4, "VKC-0165", "16,5", "7500"),
               (5, "VKC-0310", "31", "15000")],
        inom0="2,2", pnom0="750", speed="1440", cosphi="0,82", maxspeed="1500",
        rs="4200", imag="1,2"),
    "VKP": dict(
        code=4102, version=(0x0402, 0x0000), version_text="V4.02", utf8=True,
        title="Power drive", power="55-250 kW", pebbs=6,
        sizes=[(101, "VKP-0110", "110", "55000"), (102, "VKP-0175", "175", "90000"),
               (103, "VKP-0250", "250", "132000"), (104, "VKP-0370", "370", "200000"),
               (105, "VKP-0480", "480", "250000")],
        inom0="110", pnom0="55000", speed="1485", cosphi="0,87", maxspeed="1500",
        rs="35", imag="38"),
}

# PEBB type words answered by the power blocks (size text from general2).
IMAX_ROWS = [(201, "PB-160A", "160"), (202, "PB-250A", "250"), (203, "PB-400A", "400"),
             (204, "PB-630A", "630")]


def file_name(name, fam):
    return name + fam["version_text"] + ("_UTF8" if fam["utf8"] else "") + ".csv"


RECORD_BLOCKS = [
    ("Operation", REG_OPERATION, [
        # code, key, unit, min, max, message, mask, format, English text
        ("711", "PROC_VAL", "", "0", "100", "N", "N", "E", "Process Value"),
        ("712", "SPEED", "rpm", "0", "1500", "N", "N", "E", "Speed"),
        ("713", "TORQUE", "%", "-200", "200", "N", "N", "E", "Torque"),
        ("714", "SHAFT_PWR", "W", "0", "15000", "N", "N", "E", "Shaft Power"),
        ("715", "EL_PWR", "W", "0", "15000", "N", "N", "E", "Electrical Power"),
        ("716", "CURRENT", "A", "0", "50", "N", "N", "E", "Current"),
        ("717", "VOLTAGE", "V", "0", "500", "N", "N", "E", "Output Voltage"),
        ("718", "FREQ", "Hz", "0", "60", "N", "N", "E", "Frequency"),
        ("719", "DC_VOLT", "V", "0", "800", "N", "N", "E", "DC Voltage"),
        ("71A", "HS_TEMP", "°C", "-20", "100", "N", "N", "N", "Heatsink Temp"),
        ("71B", "PT100_1", "°C", "-50", "200", "N", "N", "N", "PT100 1"),
        ("71C", "PT100_2", "°C", "-50", "200", "N", "N", "N", "PT100 2"),
        ("71D", "PT100_3", "°C", "-50", "200", "N", "N", "N", "PT100 3"),
    ]),
    ("Status", REG_STATUS, [
        ("721", "STATUS", "", "0", "65535", "N", "N", "U", "Drive Status"),
        ("722", "TRIP", "", "0", "1", "Y", "1", "U", "Trip Message"),
        ("723", "DIG_IN", "", "0", "1", "N", "255", "U", "Digital In Status"),
        ("724", "DIG_OUT", "", "0", "1", "N", "15", "U", "Digital Out Status"),
        ("725", "ANIN1", "0.1 %", "-1000", "1000", "N", "N", "N", "AnIn1"),
        ("726", "ANIN2", "0.1 %", "-1000", "1000", "N", "N", "N", "AnIn2"),
        ("727", "ANOUT1", "0.1 %", "-1000", "1000", "N", "N", "N", "AnOut1"),
    ]),
]

PEBB_SIGNALS = [
    ("CUR_U", "A", "-1000", "1000", "N", "N", "E", "Current U"),
    ("CUR_V", "A", "-1000", "1000", "N", "N", "E", "Current V"),
    ("CUR_W", "A", "-1000", "1000", "N", "N", "E", "Current W"),
    ("DC_VOLT", "V", "0", "1000", "N", "N", "E", "DC Voltage"),
    ("IGBT_U", "°C", "-20", "150", "N", "N", "N", "IGBT Temp U"),
    ("IGBT_V", "°C", "-20", "150", "N", "N", "N", "IGBT Temp V"),
    ("IGBT_W", "°C", "-20", "150", "N", "N", "N", "IGBT Temp W"),
    ("BOARD_T", "°C", "-20", "100", "N", "N", "N", "Board Temp"),
    ("FAN", "rpm", "0", "6000", "N", "N", "U", "Fan Speed"),
    ("GATES", "", "0", "1", "N", "63", "U", "Gate Status"),
    ("HCB", "", "0", "1", "Y", "1", "U", "HCB Message"),
    ("FREQ", "Hz", "0", "60", "N", "N", "E", "Output Frequency"),
]


def description_lines(name, fam, tree):
    L = []
    add = L.append
    add("//%s %s description file;%s;%s;" % (name, fam["title"], fam["version_text"],
                                              "UTF-8" if fam["utf8"] else "Windows-1252"))
    add("[SIZE ADDRESS];;;")
    add("1;%d;;" % REG_SIZE_CODE)
    add("[SIZE ADDRESS]END;;;")
    add("[SIZES];Size;Inom(A);Pnom(W)")
    for code, text, inom, pnom in fam["sizes"]:
        add("%d;%s;%s;%s" % (code, text, inom, pnom))
    add("[SIZES]END;;;")
    add("[CONTROL PANEL];;;")
    add("PANEL_REF_SOURCE_ADDRESS;%d;;" % REG_REF_SOURCE)
    add("PANEL_RUN_SOURCE_ADDRESS;%d;;" % REG_RUN_SOURCE)
    add("PANEL_TYPE;STD;;")
    add("FWD_ADDRESS_DATA;1;0001;")
    add("REV_ADDRESS_DATA;1;0010;")
    add("STP_ADDRESS_DATA;1;0100;")
    add("REF_ADDRESS_MAXVALUE;%d;%d;" % (REG_REFERENCE, REFERENCE_FULL_SCALE))
    add("[CONTROL PANEL]END;;;")

    add("[TRIP MESSAGES];;;")
    add("[Language];[Tag];" + ";".join(str(i) for i in range(len(TRIP_MESSAGES))))
    for i, lang in enumerate(LANGS):
        add("*%s;%s;" % (lang, LANG_TAGS[i]) + ";".join(texts(t)[i] for t in TRIP_MESSAGES))
    add("[TRIP MESSAGES]END;;;")

    add("[HCB MESSAGES];;;")
    for i, lang in enumerate(LANGS):
        add("*%s;%s;" % (lang, LANG_TAGS[i]) + ";".join(texts(t)[i] for t in HCB_MESSAGES))
    add("[HCB MESSAGES]END;;;")

    add("[RECORD VALUES];;;")
    add("%d;;;" % len(RECORD_BLOCKS))
    for title, start, signals in RECORD_BLOCKS:
        add("//%s block;;;" % title)
        add("%Block;;;")
        add("%s;%d;%d;" % (title, start, len(signals)))
        for k, (code, key, unit, mn, mx, msg, mask, fmt, en) in enumerate(signals):
            add(";".join([str(start + k), code, key, unit, mn, mx, msg, mask, "1", "0", fmt, ""]))
            for i, lang in enumerate(LANGS):
                add("*%s;%s" % (lang, texts(en)[i]))
    add("[RECORD VALUES]END;;;")

    add("[RECORD PEBB];;;")
    add("%d;;;" % PEBB_STRIDE)
    add("//PEBB 1 block; build text and type word follow it;;")
    add("%Block;;;")
    add("PEBB;C%d;%d;" % (REG_PEBB ^ PEBB_ADDRESS_MASK, len(PEBB_SIGNALS)))
    for k, (key, unit, mn, mx, msg, mask, fmt, en) in enumerate(PEBB_SIGNALS):
        add(";".join([str(REG_PEBB + k), "P%d" % (k + 1), key, unit, mn, mx, msg, mask,
                      "1", "0", fmt, ""]))
        for i, lang in enumerate(LANGS):
            add("*%s;%s" % (lang, texts(en)[i]))
    add("[RECORD PEBB]END;;;")

    add("[PARAMETER SETS];;;")
    add(";".join(["Register", "Menu", "Level", "Choices", "Write", "Block", "Min", "Max",
                  "Default A", "Default B", "Default C", "Default D", "Scale", "Unit",
                  "Hidden", "Numeric Choice", "Choice Order", "Spare", "Tag", "Type",
                  "Decimals", "Trip Menu", "Bit Mask", "Separator", "Registers",
                  "All Sets", "Nominal"]))
    for top in tree:
        add("//Menu %s %s;;;" % (top.code, top.text))
        for it in walk([top]):
            assert len(it.f) == 27
            add(";".join(it.f))
            for i in range(len(LANGS)):
                add(language_lines(it, i, None))
    add("[PARAMETER SETS]END;;;")
    if not fam["utf8"]:
        # Windows-1252 has no Greek letters; the older file spells them out.
        L = [line.replace("φ", "phi") for line in L]
    return L


def family_tree(fam):
    tree = build_tree(fam)
    assign_codes(tree)
    assign_registers(tree, dict(POOL_START))
    assign_blocks(tree)
    return tree


def write_text(path, lines, encoding):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(("\n".join(lines) + "\n").encode(encoding))


def general_lines():
    L = ["//Velkor sample family: general description;;;",
         "[DEVICE ADDRESS];;;",
         "1;%d;;" % REG_DEVICE_CODE,
         "[DEVICE ADDRESS]END;;;",
         "[DEVICE CODE];;;"]
    for name, fam in FAMILIES.items():
        L.append("%d;%s;%s;%s" % (fam["code"], name, fam["title"], fam["power"]))
    L += ["[DEVICE CODE]END;;;", "[VERSION ADDRESS];;;"]
    for name, fam in FAMILIES.items():
        L.append("%d;%d;2;" % (fam["code"], REG_VERSION))
    L += ["[VERSION ADDRESS]END;;;",
          "[PSET INCREMENT ADDRESS];;;",
          "1;1000;2000;3000",
          "[PSET INCREMENT ADDRESS]END;;;",
          "[COMPANY];;;",
          "1;Velkor Sample Drives;Example data;not a real product",
          "[COMPANY]END;;;"]
    return L


def general2_lines():
    L = ["//Power block types;;;", "[I_MAX];Type;Imax(A);"]
    for code, text, imax in IMAX_ROWS:
        L.append("%d;%s;%s;" % (code, text, imax))
    L.append("[I_MAX]END;;;")
    return L


# --------------------------------------------------------------------------
# The sample parameter file
# --------------------------------------------------------------------------
def qint(text):
    try:
        return int(text)
    except ValueError:
        return 0


def english_line(it):
    return language_lines(it, 0, None).split(";")


def item_kind(it):
    f, L = it.f, english_line(it)
    n_choices, writable = qint(f[3]), qint(f[4])
    if (n_choices > 0 and qint(f[6]) == 0 and n_choices < len(L) and f[3] != "M"
            and f[15] != "Y" and writable != 0):
        return 0 if "String" in f[18] else 1
    if f[3] == "0" and f[15] != "Y" and writable != 0:
        return {"T": 4, "T_HHMMSST": 6, "T_YYMMDD": 7}.get(f[19], 0)
    if n_choices != 0 and f[15] == "Y" and writable != 0:
        return 3 if f[16] == "N" else 2
    return 5


def formatted(it, kind, text):
    """A value text as the model stores it in a value column."""
    dec = qint(it.f[20]) if it.f[20] else 0
    if kind == 0 or (kind in (2, 3) and text not in english_line(it)):
        if not it.f[20] or dec < 1 or text == "":
            return text
        if to_number(text) == 0:
            return "0"
        t = text.replace(".", ",")
        dec = min(dec, 4)
        parts = t.split(",")
        if len(parts) == 2:
            return t + "0" * max(0, dec - len(parts[1]))
        if len(parts) == 1:
            return t + "," + "0" * dec
        return t
    return text


def raw_default(it, kind, text):
    count = qint(it.f[24])
    if count <= 2:
        if "," in text:
            t = text.replace(",", ".")
            if it.f[19] in ("U_Int", "S_Int") and qint(it.f[12]) > 1:
                return "%g" % (qint(it.f[12]) * float(t))
            return str(e_word(to_number(t)))
        return str(e_word(to_number(text)))
    if not it.f[23]:
        return text
    t = text.replace(it.f[23], ":")
    parts = t.split(":")
    if kind == 6 and len(parts) >= 3:
        parts[2] = str(10 * qint(parts[2]))
    return ":".join(parts)


def default_row(it, fam_size):
    """Columns 4..11 of an item as a model built without a drive link holds them."""
    kind, f, L = item_kind(it), it.f, english_line(it)
    cols = [""] * 8
    sets = [0] if f[25] == "Y" else [0, 1, 2, 3]
    if kind in (0, 1) and qint(f[3]) > 0 and f[15] != "Y":
        for k in sets:
            field = f[8 + k]
            if field == "":
                continue
            v = qint(field)
            cols[k] = L[v + 2]
            cols[4 + k] = ("0:" * (qint(f[24]) - 1) + "0") if qint(f[24]) > len(field) \
                else str(v)
        return kind, cols
    if kind in (0, 4, 6, 7):
        nominal = {"Inom": fam_size[2], "Pnom": fam_size[3]}.get(f[26])
        if nominal is not None and f[25] != "Y":
            number = nominal.split(",")
            number = float(".".join(number[:2])) if len(number) > 1 else float(number[0])
            for k in range(4):
                cols[k] = formatted(it, kind, nominal)
                cols[4 + k] = str(e_word(number))
            return kind, cols
        for k in sets:
            cols[k] = formatted(it, kind, f[8 + k])
            cols[4 + k] = raw_default(it, kind, f[8 + k]) if f[8 + k] else ""
        return kind, cols
    if kind == 2:
        for k in range(4):
            field = f[8 + k]
            v = qint(field)
            cols[k] = L[v + 2] if field and 0 <= v + 2 < len(L) else field
            cols[k] = formatted(it, kind, cols[k])
            cols[4 + k] = str(v) if field else ""
        return kind, cols
    if kind == 3:
        for k in range(4):
            field = f[8 + k]
            v = qint(field)
            cols[k] = L[2 - v] if field and 0 <= 2 - v < len(L) else str(v)
            cols[k] = formatted(it, kind, cols[k])
            cols[4 + k] = str(e_word(to_number(field))) if field else ""
        return kind, cols
    return kind, cols


def encode_name(it, text):
    chars = english_line(it)[2:]
    idx = [str(chars.index(c)) for c in text]
    idx.reverse()
    n = qint(it.f[24])
    return ":".join(["0"] * max(0, n - len(idx)) + idx)


def edited(it, kind, text):
    """Display and raw value after the engineer typed text into a value cell."""
    L = english_line(it)
    shown = formatted(it, kind, text)
    if kind == 0 and "String" in it.f[18]:
        return shown, encode_name(it, text)
    if kind == 1:
        return shown, str(L.index(text) - 2)
    if kind == 2 and text in L:
        return shown, str(L.index(text) - 2)
    if it.f[19] in ("E", ""):
        return shown, str(e_word(to_number(text)))
    return shown, text


DAT_SIZE = 3            # VKC-0095
DAT_EDITS = {           # menu code -> {set index: typed text}
    "14": {0: "Pump 3"},
    "225": {0: "1455", 1: "1455", 2: "1455", 3: "1455"},
    "227": {0: "0,84"},
    "331": {0: "5", 1: "20"},
    "332": {0: "5"},
    "341": {0: "300"},
    "343": {1: "1300"},
    "362": {0: "600"},
    "391": {0: "On"},
    "392": {0: "3"},
    "6121": {0: "Shaft Power"},
}
CUSTOMER = ["Sjöbacka Vattenverk AB", "Pumphusvägen 12", "Byggnad 3", "Sjöbacka",
            "Älvdal", "Sweden", "+46 555 010 203", "Karin Öberg",
            "Raw water pumps", "Pump 3 of 3", "Velkor sample data", "VKC0095-000123"]


def dat_lines(name, fam, tree):
    size = [s for s in fam["sizes"] if s[0] == DAT_SIZE][0]
    P = ";" * 9
    L = ["[DEVICE TYPE]" + P, size[1] + P, P, "[DEVICE TYPE_END]" + P,
         "[DATA FILE]" + P, "1;/opt/velkor/csv_file/" + file_name(name, fam) + ";" * 19,
         "[DATA FILE_END]" + P,
         "[SOFTWARE VERSION]" + P, fam["version_text"] + P, P, "[SOFTWARE VERSION_END]" + P,
         "[CUSTOMER DATA]" + ";" * 18]
    for i, value_text in enumerate(CUSTOMER):
        L.append(value_text + (";" * 11 if i == 8 else P))
    L.append("[CUSTOMER DATA_END]" + ";" * 18)
    L.append("Menu nr;Parameter;Value 1;Value 2;Value 3;Value 4;"
             "Format Value 1;Format Value 2;Format Value 3;Format Value 4")
    L.append("[PARAMETER SETS]" + P)
    used = set()
    for it in walk(tree):
        kind, cols = default_row(it, size)
        for k, typed in DAT_EDITS.get(it.code, {}).items():
            cols[k], cols[4 + k] = edited(it, kind, typed)
            used.add(it.code)
        L.append(";".join([it.code, it.text] + cols))
    assert used == set(DAT_EDITS), set(DAT_EDITS) - used
    return L


def main():
    write_text(os.path.join(HERE, "configData", "general.csv"), general_lines(), "utf-8")
    write_text(os.path.join(HERE, "configData", "general2.csv"), general2_lines(), "utf-8")
    write_text(os.path.join(HERE, "configData", "ftpLinkKey.txt"), ["%d;%d" % FTP_LINK_KEY], "utf-8")
    for name, fam in FAMILIES.items():
        tree = family_tree(fam)
        write_text(os.path.join(HERE, "csv_file", file_name(name, fam)),
                   description_lines(name, fam, tree),
                   "utf-8" if fam["utf8"] else "cp1252")
        if name == "VKC":
            write_text(os.path.join(HERE, "ParameterFiles", "VKC-0095_Pump3.dat"),
                       dat_lines(name, fam, tree), "utf-8")


if __name__ == "__main__":
    main()
