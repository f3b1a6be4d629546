<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
  <context>
    <name>AboutScreen</name>
    <message>
      <source>OK</source>
      <translatorcomment>same</translatorcomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>About</source>
      <translation>Sobre</translation>
    </message>
    <message>
      <source>Velkor</source>
      <translatorcomment>same</translatorcomment>
      <translation>Velkor</translation>
    </message>
    <message>
      <source>(Version </source>
      <translation>(Versão </translation>
    </message>
    <message>
      <source>3.11</source>
      <translatorcomment>same</translatorcomment>
      <translation>3.11</translation>
    </message>
    <message>
      <source>)</source>
      <translatorcomment>same</translatorcomment>
      <translation>)</translation>
    </message>
    <message>
      <source>ID: </source>
      <translatorcomment>same</translatorcomment>
      <translation>ID: </translation>
    </message>
    <message>
      <source> @ </source>
      <translatorcomment>same</translatorcomment>
      <translation> @ </translation>
    </message>
    <message>
      <source>Velkor developers.</source>
      <translation>Os programadores do Velkor.</translation>
    </message>
    <message>
      <source>All rights reserved.</source>
      <translation>Todos os direitos reservados.</translation>
    </message>
    <message>
      <source>License Acknowledgements.</source>
      <translation>Reconhecimentos de licença.</translation>
    </message>
    <message>
      <source>About Velkor</source>
      <translation>Sobre o Velkor</translation>
    </message>
  </context>
  <context>
    <name>CommSettings</name>
    <message>
      <source>Error</source>
      <translation>Erro</translation>
    </message>
    <message>
      <source>Delay should be greater than 35ms.</source>
      <translation>O atraso deve ser superior a 35 ms.</translation>
    </message>
    <message>
      <source>Communication Settings</source>
      <translation>Definições de comunicação</translation>
    </message>
    <message>
      <source>Continue despite communication fault</source>
      <translation>Continuar apesar de falha de comunicação</translation>
    </message>
    <message>
      <source>Delay between messages  (ms) :</source>
      <translation>Atraso entre mensagens  (ms) :</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Cancelar</translation>
    </message>
    <message>
      <source>OK</source>
      <translatorcomment>same</translatorcomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>Retry</source>
      <translation>Repetir</translation>
    </message>
    <message>
      <source>Number of retries</source>
      <translation>Número de repetições</translation>
    </message>
    <message>
      <source>Settings</source>
      <translation>Definições</translation>
    </message>
  </context>
  <context>
    <name>ControllerPlaceholder</name>
    <message>
      <source>Connect</source>
      <translation>Ligar</translation>
    </message>
    <message>
      <source>Parameters</source>
      <translation>Parâmetros</translation>
    </message>
    <message>
      <source>Oscilloscope</source>
      <translation>Osciloscópio</translation>
    </message>
    <message>
      <source>Status</source>
      <translation>Estado</translation>
    </message>
    <message>
      <source>Fault Logger</source>
      <translation>Registo de falhas</translation>
    </message>
    <message>
      <source>Logs</source>
      <translation>Registos</translation>
    </message>
    <message>
      <source>This build of Velkor has no unit controller.</source>
      <translation>Esta versão do Velkor não tem gestão de unidades.</translation>
    </message>
  </context>
  <context>
    <name>CustomerData</name>
    <message>
      <source>Customer Data</source>
      <translation>Dados do cliente</translation>
    </message>
    <message>
      <source>Company</source>
      <translation>Empresa</translation>
    </message>
    <message>
      <source>Project</source>
      <translation>Projeto</translation>
    </message>
    <message>
      <source>Commissioned By</source>
      <translation>Colocado em serviço por</translation>
    </message>
    <message>
      <source>Unit</source>
      <translation>Unidade</translation>
    </message>
    <message>
      <source>Name</source>
      <translation>Nome</translation>
    </message>
    <message>
      <source>Street 1</source>
      <translation>Rua 1</translation>
    </message>
    <message>
      <source>Street 2</source>
      <translation>Rua 2</translation>
    </message>
    <message>
      <source>Location</source>
      <translation>Local</translation>
    </message>
    <message>
      <source>City</source>
      <translation>Cidade</translation>
    </message>
    <message>
      <source>Country</source>
      <translation>País</translation>
    </message>
    <message>
      <source>Telephone</source>
      <translation>Telefone</translation>
    </message>
    <message>
      <source>Contact</source>
      <translation>Contacto</translation>
    </message>
    <message>
      <source>Application</source>
      <translation>Aplicação</translation>
    </message>
    <message>
      <source>Serial No</source>
      <translation>N.º de série</translation>
    </message>
    <message>
      <source>OK</source>
      <translatorcomment>same</translatorcomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Cancelar</translation>
    </message>
  </context>
  <context>
    <name>LoginFrame</name>
    <message>
      <source>Frame</source>
      <translation>Moldura</translation>
    </message>
    <message>
      <source>LOGIN</source>
      <translation>INÍCIO DE SESSÃO</translation>
    </message>
    <message>
      <source>User Level</source>
      <translation>Nível de utilizador</translation>
    </message>
    <message>
      <source>Normal</source>
      <translatorcomment>same</translatorcomment>
      <translation>Normal</translation>
    </message>
    <message>
      <source>Service</source>
      <translation>Assistência</translation>
    </message>
    <message>
      <source>Password</source>
      <translation>Palavra-passe</translation>
    </message>
    <message>
      <source>Login</source>
      <translation>Entrar</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>Repor</translation>
    </message>
  </context>
  <context>
    <name>Preferences</name>
    <message>
      <source>Preferences</source>
      <translation>Preferências</translation>
    </message>
    <message>
      <source>"Load from Drive" on Automatic Scan (scan unit)</source>
      <translation>"Carregar do variador" na pesquisa automática (pesquisar unidades)</translation>
    </message>
    <message>
      <source>"Load from Drive" on Automatic scan (scan unit)</source>
      <translation>"Carregar do variador" na pesquisa automática (pesquisar unidades)</translation>
    </message>
    <message>
      <source>"Load from Drive" in Manual Add unit, on Connect</source>
      <translation>"Carregar do variador" ao adicionar uma unidade manualmente, ao ligar</translation>
    </message>
    <message>
      <source>Automatic scan on application startup</source>
      <translation>Pesquisa automática ao iniciar o programa</translation>
    </message>
    <message>
      <source>Automatic save Setting on Exit</source>
      <translation>Guardar definições automaticamente ao sair</translation>
    </message>
    <message>
      <source>"Load to Drive" only offline Changed Parameters</source>
      <translation>"Carregar para o variador" apenas parâmetros alterados offline</translation>
    </message>
    <message>
      <source>OK</source>
      <translatorcomment>same</translatorcomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Cancelar</translation>
    </message>
  </context>
  <context>
    <name>RoleChange</name>
    <message>
      <source>Change User Role - Confirmation</source>
      <translation>Alterar função de utilizador - confirmação</translation>
    </message>
    <message>
      <source>Changing the User role will  re-establish the communication  with
connected units to support all extra functions. Do you want to
continue ?</source>
      <translation>Alterar a função de utilizador restabelece a comunicação com as
unidades ligadas para suportar todas as funções adicionais. Deseja
continuar?</translation>
    </message>
    <message>
      <source>Change User</source>
      <translation>Alterar utilizador</translation>
    </message>
    <message>
      <source>OK</source>
      <translatorcomment>same</translatorcomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Cancelar</translation>
    </message>
  </context>
  <context>
    <name>SetLanguage</name>
    <message>
      <source>English</source>
      <translatorcomment>same</translatorcomment>
      <translation>English</translation>
    </message>
    <message>
      <source>Svenska</source>
      <translatorcomment>same</translatorcomment>
      <translation>Svenska</translation>
    </message>
    <message>
      <source>Nederlands</source>
      <translatorcomment>same</translatorcomment>
      <translation>Nederlands</translation>
    </message>
    <message>
      <source>Deutsch</source>
      <translatorcomment>same</translatorcomment>
      <translation>Deutsch</translation>
    </message>
    <message>
      <source>Français</source>
      <translatorcomment>same</translatorcomment>
      <translation>Français</translation>
    </message>
    <message>
      <source>Español</source>
      <translatorcomment>same</translatorcomment>
      <translation>Español</translation>
    </message>
    <message>
      <source>Russian</source>
      <translatorcomment>same</translatorcomment>
      <translation>Russian</translation>
    </message>
    <message>
      <source>Italiano</source>
      <translatorcomment>same</translatorcomment>
      <translation>Italiano</translation>
    </message>
    <message>
      <source>Cesky</source>
      <translatorcomment>same</translatorcomment>
      <translation>Cesky</translation>
    </message>
    <message>
      <source>Türkçe</source>
      <translatorcomment>same</translatorcomment>
      <translation>Türkçe</translation>
    </message>
    <message>
      <source>Português</source>
      <translatorcomment>same</translatorcomment>
      <translation>Português</translation>
    </message>
    <message>
      <source>Set Language</source>
      <translation>Definir idioma</translation>
    </message>
    <message>
      <source>OK</source>
      <translatorcomment>same</translatorcomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Cancelar</translation>
    </message>
    <message>
      <source>Language</source>
      <translation>Idioma</translation>
    </message>
  </context>
  <context>
    <name>SettingsRecord</name>
    <message>
      <source>Warning</source>
      <translation>Aviso</translation>
    </message>
    <message>
      <source>The settings could not be saved to "%1": %2</source>
      <translation>Não foi possível guardar as definições em "%1": %2</translation>
    </message>
  </context>
  <context>
    <name>VXLicenseAck</name>
    <message>
      <source>Acknowledgements</source>
      <translation>Agradecimentos</translation>
    </message>
    <message>
      <source>OK</source>
      <translatorcomment>same</translatorcomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>Open Source License Acknowledgements</source>
      <translation>Reconhecimentos de licenças de código aberto</translation>
    </message>
  </context>
  <context>
    <name>VXMainWindow</name>
    <message>
      <source>Error</source>
      <translation>Erro</translation>
    </message>
    <message>
      <source>File not found : general.csv. Program aborted!</source>
      <translation>Ficheiro não encontrado: general.csv. Programa interrompido!</translation>
    </message>
    <message>
      <source>Select a Language</source>
      <translation>Selecione um idioma</translation>
    </message>
    <message>
      <source>Alert(s)/Notification(s):</source>
      <translation>Alerta(s)/notificação(ões):</translation>
    </message>
    <message>
      <source>Logged on as:</source>
      <translation>Sessão iniciada como:</translation>
    </message>
    <message>
      <source>failure</source>
      <translation>falha</translation>
    </message>
    <message>
      <source>FAILURE</source>
      <translation>FALHA</translation>
    </message>
    <message>
      <source>Oscilloscope Record in Progress.Please stop before Role Change</source>
      <translation>Gravação do osciloscópio em curso. Pare-a antes de mudar de função</translation>
    </message>
    <message>
      <source>Password File is missing</source>
      <translation>O ficheiro da palavra-passe não existe</translation>
    </message>
    <message>
      <source>Password File is invalid</source>
      <translation>O ficheiro da palavra-passe é inválido</translation>
    </message>
    <message>
      <source>Invalid password</source>
      <translation>Palavra-passe inválida</translation>
    </message>
    <message>
      <source>View for alert(s) / notification(s)</source>
      <translation>Vista de alertas/notificações</translation>
    </message>
    <message>
      <source>Language file %1 not found</source>
      <translation>Ficheiro de idioma %1 não encontrado</translation>
    </message>
    <message>
      <source>Normal</source>
      <translatorcomment>same</translatorcomment>
      <translation>Normal</translation>
    </message>
    <message>
      <source>Service</source>
      <translation>Assistência</translation>
    </message>
    <message>
      <source>Login</source>
      <translation>Entrar</translation>
    </message>
    <message>
      <source>Password</source>
      <translation>Palavra-passe</translation>
    </message>
    <message>
      <source>User Level</source>
      <translation>Nível de utilizador</translation>
    </message>
    <message>
      <source>LOGIN</source>
      <translation>INÍCIO DE SESSÃO</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>Repor</translation>
    </message>
    <message>
      <source>Warning</source>
      <translation>Aviso</translation>
    </message>
    <message>
      <source>Do you want to quit the Application?</source>
      <translation>Deseja sair do programa?</translation>
    </message>
    <message>
      <source>&amp;New</source>
      <translation>&amp;Novo</translation>
    </message>
    <message>
      <source>Create a new parameter</source>
      <translation>Criar um novo conjunto de parâmetros</translation>
    </message>
    <message>
      <source>&amp;Open...</source>
      <translation>&amp;Abrir...</translation>
    </message>
    <message>
      <source>Open parameter setting</source>
      <translation>Abrir definição de parâmetros</translation>
    </message>
    <message>
      <source>&amp;Save...</source>
      <translation>&amp;Guardar...</translation>
    </message>
    <message>
      <source>Save parameter setting</source>
      <translation>Guardar definição de parâmetros</translation>
    </message>
    <message>
      <source>&amp;Print...</source>
      <translation>&amp;Imprimir...</translation>
    </message>
    <message>
      <source>Print parameter setting</source>
      <translation>Imprimir definição de parâmetros</translation>
    </message>
    <message>
      <source>Co&amp;mpare...</source>
      <translation>Co&amp;mparar...</translation>
    </message>
    <message>
      <source>Compares two files</source>
      <translation>Compara dois ficheiros</translation>
    </message>
    <message>
      <source>&amp;Load from drive</source>
      <translation>&amp;Carregar do variador</translation>
    </message>
    <message>
      <source>Load parameter setting from drive</source>
      <translation>Carregar definição de parâmetros do variador</translation>
    </message>
    <message>
      <source>Load &amp;to drive</source>
      <translation>Carregar para o varia&amp;dor</translation>
    </message>
    <message>
      <source>Load parameter setting to drive</source>
      <translation>Carregar definição de parâmetros para o variador</translation>
    </message>
    <message>
      <source>&amp;Dat File Information...</source>
      <translation>Informação do ficheiro &amp;dat...</translation>
    </message>
    <message>
      <source>Customer information of dat file</source>
      <translation>Dados do cliente do ficheiro dat</translation>
    </message>
    <message>
      <source>E&amp;xit</source>
      <translation>&amp;Sair</translation>
    </message>
    <message>
      <source>Quit application</source>
      <translation>Sair do programa</translation>
    </message>
    <message>
      <source>Language...</source>
      <translation>Idioma...</translation>
    </message>
    <message>
      <source>Change language</source>
      <translation>Mudar de idioma</translation>
    </message>
    <message>
      <source>Preferences...</source>
      <translation>Preferências...</translation>
    </message>
    <message>
      <source>Change preferences</source>
      <translation>Alterar preferências</translation>
    </message>
    <message>
      <source>Customer data...</source>
      <translation>Dados do cliente...</translation>
    </message>
    <message>
      <source>Customer data</source>
      <translation>Dados do cliente</translation>
    </message>
    <message>
      <source>Communication...</source>
      <translation>Comunicação...</translation>
    </message>
    <message>
      <source>Communication settings</source>
      <translation>Definições de comunicação</translation>
    </message>
    <message>
      <source>About Velkor</source>
      <translation>Sobre o Velkor</translation>
    </message>
    <message>
      <source>User guide...</source>
      <translation>Guia do utilizador...</translation>
    </message>
    <message>
      <source>User guide</source>
      <translation>Guia do utilizador</translation>
    </message>
    <message>
      <source>File</source>
      <translation>Ficheiro</translation>
    </message>
    <message>
      <source>Settings</source>
      <translation>Definições</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Ajuda</translation>
    </message>
    <message>
      <source>About Velkor...</source>
      <translation>Sobre o Velkor...</translation>
    </message>
    <message>
      <source>Information</source>
      <translation>Informação</translation>
    </message>
    <message>
      <source>The user guide %1 was not found.</source>
      <translation>O guia do utilizador %1 não foi encontrado.</translation>
    </message>
    <message>
      <source>The user guide %1 could not be opened.</source>
      <translation>Não foi possível abrir o guia do utilizador %1.</translation>
    </message>
  </context>
</TS>
