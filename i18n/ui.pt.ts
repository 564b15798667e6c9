<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>AppImageListModel</name>
    <message>
        <source>file missing</source>
        <translation>ficheiro em falta</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>não verificado</translation>
    </message>
    <message>
        <source>checking…</source>
        <translation>a verificar…</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Localização</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>updating… %1%</source>
        <translation>a atualizar… %1%</translation>
    </message>
    <message>
        <source>updating…</source>
        <translation>a atualizar…</translation>
    </message>
    <message>
        <source>not known yet</source>
        <translation>ainda não conhecido</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Assinatura</translation>
    </message>
</context>
<context>
    <name>DestinationMove</name>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>Não foi possível mover %1 para %2: %3</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>Não foi possível escrever a entrada de menu de %1.</translation>
    </message>
</context>
<context>
    <name>LauncherDialog</name>
    <message>
        <source>Run AppImage</source>
        <translation>Executar AppImage</translation>
    </message>
    <message>
        <source>It would be moved to:</source>
        <translation>Seria movido para:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Executar uma vez</translation>
    </message>
    <message>
        <source>Integrate and run</source>
        <translation>Integrar e executar</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>Versão desconhecida</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>This AppImage has not been integrated into your system yet. Integrating moves it to the folder below and adds it to your application menu.</source>
        <translation>Este AppImage ainda não está integrado no sistema. A integração move-o para a pasta abaixo e adiciona-o ao menu de aplicações.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Skiffmate</source>
        <translation>Skiffmate</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Remove from the menu</source>
        <translation>Remover do menu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Procurar atualizações agora</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Atualizar todos</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Definições…</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Integrated AppImages</source>
        <translation>AppImages integradas</translation>
    </message>
    <message>
        <source>Start the daemon</source>
        <translation>Iniciar o serviço</translation>
    </message>
    <message>
        <source>No AppImages are integrated yet. Open an AppImage to integrate it, or put it into %1 while the daemon runs.</source>
        <translation>Ainda não há AppImages integradas. Abra uma AppImage para a integrar, ou coloque-a em %1 enquanto o serviço estiver a correr.</translation>
    </message>
    <message>
        <source>Daemon: running (process %1)</source>
        <translation>Serviço: a correr (processo %1)</translation>
    </message>
    <message>
        <source>Daemon: not running</source>
        <translation>Serviço: parado</translation>
    </message>
    <message>
        <source>Daemon: switched off</source>
        <translation>Serviço: desligado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Could not run %1.</source>
        <translation>Não foi possível executar %1.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>Não foi possível abrir a pasta %1.</translation>
    </message>
    <message>
        <source>Could not start the update of %1: %2</source>
        <translation>Não foi possível iniciar a atualização de %1: %2</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>Não há atualizações disponíveis.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be removed.</source>
        <translation>Não foi possível remover a entrada de menu de %1.</translation>
    </message>
    <message>
        <source>Do you want to move %1 to the trash? Its menu entry is removed as well.</source>
        <translation>Pretende mover %1 para o lixo? A sua entrada de menu também será removida.</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>Mover para o lixo</translation>
    </message>
    <message>
        <source>The trash cannot take %1: %2
Do you want to delete it permanently?</source>
        <translation>O lixo não pode receber %1: %2
Pretende eliminá-lo definitivamente?</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Não foi possível eliminar %1: %2</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>A procurar atualizações…</translation>
    </message>
    <message>
        <source>Updates are available: %1</source>
        <translation>Atualizações disponíveis: %1</translation>
    </message>
    <message>
        <source>The daemon could not be started: %1</source>
        <translation>Não foi possível iniciar o serviço: %1</translation>
    </message>
    <message>
        <source>Destination changed</source>
        <translation>Destino alterado</translation>
    </message>
    <message>
        <source>AppImages integrated in the old destination %1: %2

Do you want to move them to %3 with their menu entries?</source>
        <translation>AppImages integradas no destino anterior %1: %2

Deseja movê-las para %3 com as respetivas entradas de menu?</translation>
    </message>
    <message>
        <source>These AppImages stay in the old destination with their menu entries:
%1</source>
        <translation>Estas AppImages ficam no destino anterior com as respetivas entradas de menu:
%1</translation>
    </message>
    <message>
        <source>Cancel the update</source>
        <translation>Cancelar a atualização</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Utilização: %1</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Could not parse desktop file translations:
Could not open file for reading:

%1</source>
        <translation>Não foi possível ler as traduções dos ficheiros desktop:
Não foi possível abrir o ficheiro para leitura:

%1</translation>
    </message>
    <message>
        <source>Could not parse desktop file translations:
Invalid syntax:

%1</source>
        <translation>Não foi possível ler as traduções dos ficheiros desktop:
Sintaxe inválida:

%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>File %1 is owned by another user: %2</source>
        <translation>O ficheiro %1 pertence a outro utilizador: %2</translation>
    </message>
    <message>
        <source>Permissions problem</source>
        <translation>Problema de permissões</translation>
    </message>
    <message>
        <source>Could not find suitable permissions helper, aborting</source>
        <translation>Não foi encontrado nenhum programa adequado para obter as permissões; operação interrompida</translation>
    </message>
    <message>
        <source>Failed to run permissions helper, exited with return code %1</source>
        <translation>O programa para obter as permissões falhou com o código de saída %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Type &quot;yes&quot; to confirm (%1): </source>
        <translation>Escreva &quot;sim&quot; para confirmar (%1): </translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>y</source>
        <translation>s</translation>
    </message>
    <message>
        <source>AppImage not found</source>
        <translation>AppImage não encontrado</translation>
    </message>
    <message>
        <source>The AppImage %1 no longer exists. Its menu entry has been removed.</source>
        <translation>O AppImage %1 já não existe. A sua entrada de menu foi removida.</translation>
    </message>
    <message>
        <source>Cannot ask whether to delete %1 without a display or a terminal; nothing was deleted.</source>
        <translation>Não é possível perguntar se %1 deve ser eliminado sem um ecrã ou um terminal; nada foi eliminado.</translation>
    </message>
    <message>
        <source>Do you want to delete it as its owner?</source>
        <translation>Pretende eliminá-lo como seu proprietário?</translation>
    </message>
    <message>
        <source>Delete this AppImage?</source>
        <translation>Eliminar este AppImage?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>Eliminar permanentemente?</translation>
    </message>
    <message>
        <source>The trash cannot take %1:
%2

Delete it permanently instead? This cannot be undone.</source>
        <translation>O lixo não pode receber %1:
%2

Eliminá-lo permanentemente em vez disso? Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Eliminar permanentemente</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Não foi possível eliminar %1: %2</translation>
    </message>
    <message>
        <source>Skiffmate remove</source>
        <comment>remove helper app name</comment>
        <translation>Skiffmate – eliminação</translation>
    </message>
    <message>
        <source>Moves an integrated AppImage to the trash and removes its menu entry</source>
        <translation>Move um AppImage integrado para o lixo e remove a sua entrada de menu</translation>
    </message>
    <message>
        <source>Path to AppImage</source>
        <translation>Caminho do AppImage</translation>
    </message>
    <message>
        <source>Updates AppImages after desktop integration, for use by Linux distributions</source>
        <translation>Atualiza AppImages após a integração no ambiente de trabalho, para utilização pelas distribuições Linux</translation>
    </message>
    <message>
        <source>Skiffmate update</source>
        <comment>update helper app name</comment>
        <translation>Atualização do Skiffmate</translation>
    </message>
    <message>
        <source>Error: no such file or directory: %1</source>
        <translation>Erro: ficheiro ou diretório inexistente: %1</translation>
    </message>
    <message>
        <source>Not an AppImage: %1</source>
        <translation>Não é um AppImage: %1</translation>
    </message>
    <message>
        <source>Integrates the AppImages in the watched directories into the desktop as they arrive and leave, and tells about their updates.</source>
        <translation>Integra no ambiente de trabalho os AppImages das pastas vigiadas à medida que chegam e saem, e avisa das suas atualizações.</translation>
    </message>
    <message>
        <source>Log every step.</source>
        <translation>Registar cada passo.</translation>
    </message>
    <message>
        <source>Wait until a new file has not changed for this long before integrating it.</source>
        <translation>Esperar até que um ficheiro novo fique inalterado durante este tempo antes de o integrar.</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>milissegundos</translation>
    </message>
    <message>
        <source>Checks whether updates are available, without downloading them. Shows a table on a terminal and tab-separated lines (path, status, current version, new version) otherwise.</source>
        <translation>Verifica se há atualizações disponíveis, sem as transferir. Mostra uma tabela num terminal e, caso contrário, linhas separadas por tabulações (caminho, estado, versão atual, nova versão).</translation>
    </message>
    <message>
        <source>updates are available (and no check failed)</source>
        <translation>há atualizações disponíveis (e nenhuma verificação falhou)</translation>
    </message>
    <message>
        <source>Checking for updates: %1 of %2</source>
        <translation>A procurar atualizações: %1 de %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrompido</translation>
    </message>
    <message>
        <source>APPIMAGE</source>
        <translation>APPIMAGE</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>ESTADO</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>ATUAL</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>DISPONÍVEL</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No integrated AppImage carries update information.</source>
        <translation>Nenhum AppImage integrado contém informações de atualização.</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of integrated AppImages that no longer exist, printing a line for each.</source>
        <translation>Remove as entradas de menu e os ícones dos AppImages integrados que já não existem, imprimindo uma linha para cada um.</translation>
    </message>
    <message>
        <source>cleanup takes no arguments</source>
        <translation>cleanup não aceita argumentos</translation>
    </message>
    <message>
        <source>interrupted (Ctrl-C); nothing was left half-done</source>
        <translation>interrompido (Ctrl-C); nada ficou a meio</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Estado de saída:</translation>
    </message>
    <message>
        <source>success</source>
        <translation>sucesso</translation>
    </message>
    <message>
        <source>an error (reported on standard error)</source>
        <translation>um erro (indicado na saída de erro padrão)</translation>
    </message>
    <message>
        <source>bad usage</source>
        <translation>utilização incorreta</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostrar esta ajuda.</translation>
    </message>
    <message>
        <source>Try &quot;%1 %2 --help&quot;.</source>
        <translation>Experimente &quot;%1 %2 --help&quot;.</translation>
    </message>
    <message>
        <source>%1 already exists; it was left alone (use --force to replace it)</source>
        <translation>%1 já existe e não foi alterado (utilize --force para o substituir)</translation>
    </message>
    <message>
        <source>could not replace %1</source>
        <translation>não foi possível substituir %1</translation>
    </message>
    <message>
        <source>could neither move nor copy it to %1</source>
        <translation>não foi possível movê-lo nem copiá-lo para %1</translation>
    </message>
    <message>
        <source>Integrates AppImages into the desktop without asking: moves each into the integration destination (a copy when it cannot be moved) and adds its menu entry and icons. AppImages in the destination or in a watched directory stay where they are.</source>
        <translation>Integra AppImages no ambiente de trabalho sem perguntar: move cada um para o destino da integração (faz uma cópia quando não é possível movê-lo) e adiciona a sua entrada de menu e os seus ícones. Os AppImages que estão no destino ou numa pasta vigiada ficam onde estão.</translation>
    </message>
    <message>
        <source>Replace a file that already occupies the target path.</source>
        <translation>Substituir um ficheiro que já ocupa o caminho de destino.</translation>
    </message>
    <message>
        <source>no AppImage given</source>
        <translation>nenhum AppImage indicado</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: ficheiro inexistente</translation>
    </message>
    <message>
        <source>%1: not an AppImage</source>
        <translation>%1: não é um AppImage</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be installed</source>
        <translation>%1: não foi possível instalar a entrada de menu</translation>
    </message>
    <message>
        <source>Integrated %1</source>
        <translation>%1 integrado</translation>
    </message>
    <message>
        <source>Integrated %1 as a copy at %2 (the original could not be moved)</source>
        <translation>%1 integrado como cópia em %2 (não foi possível mover o original)</translation>
    </message>
    <message>
        <source>Integrated %1, moved to %2</source>
        <translation>%1 integrado, movido para %2</translation>
    </message>
    <message>
        <source>Lists the integrated AppImages.</source>
        <translation>Lista os AppImages integrados.</translation>
    </message>
    <message>
        <source>list takes no arguments</source>
        <translation>list não aceita argumentos</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>VERSÃO</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>ATUALIZAÇÕES</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>CAMINHO</translation>
    </message>
    <message>
        <source>(file missing)</source>
        <translation>(ficheiro em falta)</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>integrate AppImages into the desktop menu</source>
        <translation>integrar AppImages no menu do ambiente de trabalho</translation>
    </message>
    <message>
        <source>remove menu entries, keep the files</source>
        <translation>remover entradas de menu, mantendo os ficheiros</translation>
    </message>
    <message>
        <source>move AppImages to the trash and remove their menu entries</source>
        <translation>mover AppImages para o lixo e remover as suas entradas de menu</translation>
    </message>
    <message>
        <source>list the integrated AppImages</source>
        <translation>listar os AppImages integrados</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>procurar atualizações</translation>
    </message>
    <message>
        <source>update AppImages</source>
        <translation>atualizar AppImages</translation>
    </message>
    <message>
        <source>remove menu entries of AppImages that are gone</source>
        <translation>remover entradas de menu de AppImages que já não existem</translation>
    </message>
    <message>
        <source>show how Skiffmate is set up</source>
        <translation>mostrar como o Skiffmate está configurado</translation>
    </message>
    <message>
        <source>Usage: %1 &lt;command&gt; [options] [arguments]</source>
        <translation>Utilização: %1 &lt;comando&gt; [opções] [argumentos]</translation>
    </message>
    <message>
        <source>Manages AppImages from a terminal: integration into the desktop, updates, cleanup.</source>
        <translation>Gere AppImages a partir de um terminal: integração no ambiente de trabalho, atualizações, limpeza.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Show this help; &quot;%1 &lt;command&gt; --help&quot; shows a command&apos;s.</source>
        <translation>Mostrar esta ajuda; &quot;%1 &lt;comando&gt; --help&quot; mostra a de um comando.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Mostrar a versão.</translation>
    </message>
    <message>
        <source>&quot;check&quot; only: updates are available</source>
        <translation>só &quot;check&quot;: há atualizações disponíveis</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>comando desconhecido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot;.</source>
        <translation>Experimente &quot;%1 --help&quot;.</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>a verificar...</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>em espera</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>faltam %1</translation>
    </message>
    <message>
        <source>%1% reused</source>
        <translation>%1% reaproveitado</translation>
    </message>
    <message>
        <source>Deletes AppImages as the menu&apos;s &quot;Delete this AppImage&quot; does: each file is moved to the trash and its menu entry and icons are removed. Asks first unless --yes is given.</source>
        <translation>Elimina AppImages como faz &quot;Eliminar este AppImage&quot; do menu: cada ficheiro é movido para o lixo e a sua entrada de menu e os seus ícones são removidos. Pergunta antes, a não ser que seja indicado --yes.</translation>
    </message>
    <message>
        <source>Do not ask for confirmation.</source>
        <translation>Não pedir confirmação.</translation>
    </message>
    <message>
        <source>not deleting without confirmation: there is no terminal to ask on (use --yes)</source>
        <translation>nada é eliminado sem confirmação: não há nenhum terminal onde perguntar (utilize --yes)</translation>
    </message>
    <message>
        <source>It will be moved to the trash.</source>
        <translation>Será movido para o lixo.</translation>
    </message>
    <message>
        <source>Kept %1</source>
        <translation>%1 mantido</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash. Delete it permanently?</source>
        <translation>Não é possível mover %1 para o lixo. Eliminá-lo permanentemente?</translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>%1 eliminado</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>%1 movido para o lixo</translation>
    </message>
    <message>
        <source>%1 no longer exists; its menu entry was removed</source>
        <translation>%1 já não existe; a sua entrada de menu foi removida</translation>
    </message>
    <message>
        <source>%1: its file system has no trash; it was not deleted</source>
        <translation>%1: o seu sistema de ficheiros não tem lixo; não foi eliminado</translation>
    </message>
    <message>
        <source>%1: could not be moved to the trash: %2</source>
        <translation>%1: não foi possível movê-lo para o lixo: %2</translation>
    </message>
    <message>
        <source>Shows how Skiffmate is set up: the binfmt_misc registration of its interpreter and any other AppImage handler, the launcher, the daemon, the configuration file and the watched directories.</source>
        <translation>Mostra como o Skiffmate está configurado: o registo binfmt_misc do seu interpretador e de qualquer outro gestor de AppImages, o lançador, o serviço, o ficheiro de configuração e as pastas vigiadas.</translation>
    </message>
    <message>
        <source>Print one JSON object instead of text.</source>
        <translation>Imprimir um único objeto JSON em vez de texto.</translation>
    </message>
    <message>
        <source>status takes no arguments</source>
        <translation>status não aceita argumentos</translation>
    </message>
    <message>
        <source>binfmt_misc:</source>
        <translation>binfmt_misc:</translation>
    </message>
    <message>
        <source>not available (not mounted at %1)</source>
        <translation>indisponível (não montado em %1)</translation>
    </message>
    <message>
        <source>the Skiffmate interpreter is not registered</source>
        <translation>o interpretador do Skiffmate não está registado</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>ativado</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>desativado</translation>
    </message>
    <message>
        <source>other AppImage handler %1: %2 (%3)</source>
        <translation>outro gestor de AppImages %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Launcher %1 installed: %2</source>
        <translation>Lançador %1 instalado: %2</translation>
    </message>
    <message>
        <source>Daemon running: yes (process %1)</source>
        <translation>Serviço em execução: sim (processo %1)</translation>
    </message>
    <message>
        <source>Daemon running: no</source>
        <translation>Serviço em execução: não</translation>
    </message>
    <message>
        <source>Configuration file: %1%2</source>
        <translation>Ficheiro de configuração: %1%2</translation>
    </message>
    <message>
        <source> (not created yet; defaults apply)</source>
        <translation> (ainda não criado; aplicam-se as predefinições)</translation>
    </message>
    <message>
        <source>Integration destination: %1</source>
        <translation>Destino da integração: %1</translation>
    </message>
    <message>
        <source>Watched directories:</source>
        <translation>Pastas vigiadas:</translation>
    </message>
    <message>
        <source> (does not exist)</source>
        <translation> (não existe)</translation>
    </message>
    <message>
        <source>Every integrated AppImage that carries update information.</source>
        <translation>Todos os AppImages integrados que contêm informações de atualização.</translation>
    </message>
    <message>
        <source>Work on up to N AppImages at once (1 to %1, default %2).</source>
        <translation>Trabalhar em até N AppImages ao mesmo tempo (de 1 a %1, predefinição %2).</translation>
    </message>
    <message>
        <source>--jobs needs a number from 1 to %1</source>
        <translation>--jobs precisa de um número de 1 a %1</translation>
    </message>
    <message>
        <source>give AppImages or --all</source>
        <translation>indique AppImages ou --all</translation>
    </message>
    <message>
        <source>give AppImages or --all, not both</source>
        <translation>indique AppImages ou --all, não ambos</translation>
    </message>
    <message>
        <source>[Y/n]</source>
        <translation>[S/n]</translation>
    </message>
    <message>
        <source>[y/N]</source>
        <translation>[s/N]</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of AppImages; the files themselves stay.</source>
        <translation>Remove as entradas de menu e os ícones de AppImages; os ficheiros mantêm-se.</translation>
    </message>
    <message>
        <source>%1: not integrated</source>
        <translation>%1: não integrado</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be removed</source>
        <translation>%1: não foi possível remover a entrada de menu</translation>
    </message>
    <message>
        <source>Removed the menu entry of %1</source>
        <translation>Entrada de menu de %1 removida</translation>
    </message>
    <message>
        <source>%1: already up to date</source>
        <translation>%1: já está atualizado</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1: cancelado</translation>
    </message>
    <message>
        <source>%1: updated to %2 (%3% reused from the old file, %4 downloaded)</source>
        <translation>%1: atualizado para %2 (%3% reaproveitado do ficheiro antigo, %4 transferidos)</translation>
    </message>
    <message>
        <source>the old version is kept as %1</source>
        <translation>a versão antiga foi mantida como %1</translation>
    </message>
    <message>
        <source>%1: cancelled; the AppImage was not changed</source>
        <translation>%1: cancelado; o AppImage não foi alterado</translation>
    </message>
    <message>
        <source>Updates AppImages, downloading only the parts that changed where the server allows. Shows progress bars on a terminal and one line per AppImage otherwise. Ctrl-C cancels cleanly: the old files stay as they were and nothing half-downloaded is left.</source>
        <translation>Atualiza AppImages transferindo apenas as partes que mudaram, quando o servidor o permite. Mostra barras de progresso num terminal e, caso contrário, uma linha por AppImage. Ctrl-C cancela de forma limpa: os ficheiros antigos ficam como estavam e nada fica transferido a meio.</translation>
    </message>
    <message>
        <source>interrupted; AppImages not updated yet were left as they were</source>
        <translation>interrompido; os AppImages ainda não atualizados ficaram como estavam</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>Não é um ficheiro normal: %1</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>Não foi possível executar %1: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The AppImage could not be integrated. Do you want to run it once anyway?</source>
        <translation>Não foi possível integrar o AppImage. Pretende executá-lo uma vez mesmo assim?</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Executar uma vez</translation>
    </message>
    <message>
        <source>The settings window needs a graphical display.</source>
        <translation>A janela de definições precisa de um ecrã gráfico.</translation>
    </message>
    <message>
        <source>Skiffmate</source>
        <translation>Skiffmate</translation>
    </message>
    <message>
        <source>Failed to call stat() on path:

%1</source>
        <translation>Falha ao chamar stat() para o caminho:

%1</translation>
    </message>
    <message>
        <source>Failed to register AppImage in system via libappimage</source>
        <translation>Não foi possível registar o AppImage no sistema através da libappimage</translation>
    </message>
    <message>
        <source>Failed to find integrated desktop file</source>
        <translation>Não foi possível encontrar o ficheiro desktop integrado</translation>
    </message>
    <message>
        <source>Failed to load desktop file:</source>
        <translation>Não foi possível carregar o ficheiro desktop:</translation>
    </message>
    <message>
        <source>AppImage has invalid desktop file</source>
        <translation>O AppImage tem um ficheiro desktop inválido</translation>
    </message>
    <message>
        <source>The file name contains a control character (such as a line break), which a desktop entry cannot hold:
%1
Please rename the file.</source>
        <translation>O nome do ficheiro contém um carácter de controlo (como uma quebra de linha), que uma entrada desktop não pode conter:
%1
Mude o nome do ficheiro.</translation>
    </message>
    <message>
        <source>The file name is not valid UTF-8:
%1
Please rename the file.</source>
        <translation>O nome do ficheiro não é UTF-8 válido:
%1
Mude o nome do ficheiro.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry is larger than %1 KiB and cannot be integrated.</source>
        <translation>A entrada desktop do AppImage tem mais de %1 KiB e não pode ser integrada.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>A entrada desktop do AppImage não tem nenhum comando a executar (&quot;Exec&quot;) e não pode ser integrada.</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; of the AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>A ação &quot;%1&quot; da entrada desktop do AppImage não tem nenhum comando a executar (&quot;Exec&quot;) e não pode ser integrada.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>AppImage with same filename has already been integrated.</source>
        <translation>Já foi integrado um AppImage com o mesmo nome de ficheiro.</translation>
    </message>
    <message>
        <source>Do you wish to overwrite the existing AppImage?</source>
        <translation>Pretende substituir o AppImage existente?</translation>
    </message>
    <message>
        <source>Choosing No will run the AppImage once, and leave the system in its current state.</source>
        <translation>Se escolher Não, o AppImage é executado uma vez e o sistema fica como está.</translation>
    </message>
    <message>
        <source>Failed to move AppImage to target location.
Try to copy AppImage instead?</source>
        <translation>Não foi possível mover o AppImage para o local de destino.
Tentar copiá-lo em vez disso?</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</source>
        <translation>Imprime uma matriz JSON com um objeto por AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>ASSINATURA</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</source>
        <translation>Imprime uma matriz JSON com um objeto por AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</translation>
    </message>
    <message>
        <source>set where AppImages without update information are published</source>
        <translation>definir onde são publicados AppImages sem informações de atualização</translation>
    </message>
    <message>
        <source>source set takes an AppImage and a source</source>
        <translation>source set requer um AppImage e uma origem</translation>
    </message>
    <message>
        <source>%1: updates come from %2</source>
        <translation>%1: as atualizações vêm de %2</translation>
    </message>
    <message>
        <source>%1: no release source is set</source>
        <translation>%1: nenhuma origem de publicação definida</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>ORIGEM</translation>
    </message>
    <message>
        <source>No release source is set.</source>
        <translation>Nenhuma origem de publicação definida.</translation>
    </message>
    <message>
        <source>%1: release source removed</source>
        <translation>%1: origem de publicação removida</translation>
    </message>
    <message>
        <source>show: print a JSON array with one object per source: path, source, key.</source>
        <translation>show: imprime uma matriz JSON com um objeto por origem: path, source, key.</translation>
    </message>
    <message>
        <source>say set, show or clear</source>
        <translation>indique set, show ou clear</translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot;; say set, show or clear</source>
        <translation>ação desconhecida «%1»; indique set, show ou clear</translation>
    </message>
    <message>
        <source>the new version is signed by %1</source>
        <translation>a nova versão está assinada por %1</translation>
    </message>
    <message>
        <source>the new version is not signed</source>
        <translation>a nova versão não está assinada</translation>
    </message>
    <message>
        <source>If the publisher announced a new signing key, update again with %1.</source>
        <translation>Se o editor anunciou uma nova chave de assinatura, atualize novamente com %1.</translation>
    </message>
    <message>
        <source>Accept a new version signed by another key than the installed one. Without it, a signed AppImage is only replaced by a version signed by the same key.</source>
        <translation>Aceitar uma nova versão assinada com uma chave diferente da instalada. Sem esta opção, um AppImage assinado só é substituído por uma versão assinada com a mesma chave.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>não foi possível escrever %1: %2</translation>
    </message>
    <message>
        <source>%1 carries its own update information (%2), which takes precedence</source>
        <translation>%1 contém informações de atualização próprias (%2), que têm prioridade</translation>
    </message>
    <message>
        <source>Sets, shows or removes where new versions of an AppImage without update information are published. SOURCE is github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] or forgejo:HOST/OWNER/REPO[/PATTERN]. The source stays with the application through updates and renames.</source>
        <translation>Define, mostra ou remove onde são publicadas as novas versões de um AppImage sem informações de atualização. SOURCE é github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] ou forgejo:HOST/OWNER/REPO[/PATTERN]. A origem acompanha a aplicação nas suas atualizações e mudanças de nome.</translation>
    </message>
    <message>
        <source>Also show on standard error what libappimage and the desktop&apos;s cache tools report.</source>
        <translation>Mostrar também na saída de erro padrão o que a libappimage e as ferramentas de cache do ambiente de trabalho reportam.</translation>
    </message>
    <message>
        <source>%1 is a 32-bit AppImage, and this system cannot run 32-bit programs.</source>
        <translation>%1 é um AppImage de 32 bits e este sistema não consegue executar programas de 32 bits.</translation>
    </message>
    <message>
        <source>%1 is not an AppImage file; nothing was deleted.</source>
        <translation>%1 não é um ficheiro AppImage; nada foi eliminado.</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by no handler, not by Skiffmate</source>
        <translation>As AppImages do tipo %1 não são executadas por nenhum manipulador, não pelo Skiffmate</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2</source>
        <translation>As AppImages do tipo %1 são executadas por %2</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2 (%3), not by Skiffmate</source>
        <translation>As AppImages do tipo %1 são executadas por %2 (%3), não pelo Skiffmate</translation>
    </message>
    <message>
        <source>disabled: no handler runs AppImages</source>
        <translation>desativado: nenhum manipulador executa AppImages</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry does not describe an application (&quot;Type&quot;) and cannot be integrated.</source>
        <translation>A entrada desktop do AppImage não descreve uma aplicação (&quot;Type&quot;) e não pode ser integrada.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has a command (&quot;Exec&quot;) that desktops cannot read, and cannot be integrated.</source>
        <translation>A entrada desktop do AppImage tem um comando (&quot;Exec&quot;) que os ambientes de trabalho não conseguem ler e não pode ser integrada.</translation>
    </message>
    <message>
        <source>The AppImage %1 is incomplete: its file system image does not lie within the file, perhaps because the download was cut off.</source>
        <translation>O AppImage %1 está incompleto: a imagem do sistema de ficheiros não cabe no ficheiro, talvez porque a transferência foi interrompida.</translation>
    </message>
    <message>
        <source>The AppImage was not integrated and has been moved back to %1.</source>
        <translation>O AppImage não foi integrado e foi devolvido para %1.</translation>
    </message>
    <message>
        <source>bring back the version an update replaced</source>
        <translation>repor a versão substituída por uma atualização</translation>
    </message>
    <message>
        <source>Brings back the version of an integrated AppImage that its last update replaced, with its menu entry; the version replaced now is kept in its stead, so a second rollback returns to it.</source>
        <translation>Repõe, com a sua entrada de menu, a versão de um AppImage integrado que a sua última atualização substituiu; a versão agora substituída é guardada no seu lugar, pelo que uma segunda reversão volta a ela.</translation>
    </message>
    <message>
        <source>%1: the previous version is back as %2</source>
        <translation>%1: a versão anterior foi reposta como %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>application name and version, then its path</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: updated to %2, now at %3 (%4% reused from the old file, %5 downloaded)</source>
        <translation>%1: atualizado para %2, agora em %3 (%4% reaproveitado do ficheiro antigo, %5 transferidos)</translation>
    </message>
    <message>
        <source>It is switched off by enable_daemon = false in the configuration file.</source>
        <translation>Está desligado por enable_daemon = false no ficheiro de configuração.</translation>
    </message>
    <message>
        <source>To start it now: %1 (it also starts by itself at every login)</source>
        <translation>Para o iniciar agora: %1 (também inicia sozinho em cada início de sessão)</translation>
    </message>
    <message>
        <source>Usage: Skiffmate [&lt;AppImage&gt; [arguments...]]

Runs the AppImage, offering first to integrate it into the system.
Without arguments, opens the window with the integrated AppImages and the settings.</source>
        <translation>Utilização: Skiffmate [&lt;AppImage&gt; [argumentos...]]

Executa o AppImage, propondo primeiro integrá-lo no sistema.
Sem argumentos, abre a janela com as AppImages integradas e as definições.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Skiffmate Settings</source>
        <translation>Definições do Skiffmate</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integração</translation>
    </message>
    <message>
        <source>Folder for integrated AppImages:</source>
        <translation>Pasta dos AppImages integrados:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>Ask whether to move an AppImage there when it is first run</source>
        <translation>Perguntar se um AppImage deve ser movido para lá quando é executado pela primeira vez</translation>
    </message>
    <message>
        <source>Run the daemon that integrates AppImages in the watched folders automatically</source>
        <translation>Executar o serviço que integra automaticamente os AppImages das pastas vigiadas</translation>
    </message>
    <message>
        <source>Watched folders</source>
        <translation>Pastas vigiadas</translation>
    </message>
    <message>
        <source>Watch the Applications folder of mounted file systems</source>
        <translation>Vigiar a pasta &quot;Applications&quot; dos sistemas de ficheiros montados</translation>
    </message>
    <message>
        <source>Additional folders to watch:</source>
        <translation>Outras pastas a vigiar:</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Adicionar…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>The destination %1 cannot be created. Please choose another folder.</source>
        <translation>Não é possível criar o destino %1. Escolha outra pasta.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Não foi possível guardar as definições em %1: %2</translation>
    </message>
    <message>
        <source>Choose the folder for integrated AppImages</source>
        <translation>Escolha a pasta dos AppImages integrados</translation>
    </message>
    <message>
        <source>Choose a folder to watch</source>
        <translation>Escolha uma pasta a vigiar</translation>
    </message>
</context>
<context>
    <name>SignatureLabel</name>
    <message>
        <source>Signature: checking...</source>
        <translation>Assinatura: a verificar…</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Assinatura: %1</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>assinado por %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>assinatura inválida</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>não assinado</translation>
    </message>
</context>
<context>
    <name>UpdateAllRow</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Versão atual: %1</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>A procurar atualizações...</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>A aguardar...</translation>
    </message>
    <message>
        <source>Cancelled; the AppImage was not changed.</source>
        <translation>Cancelado; o AppImage não foi alterado.</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Nova versão: %1</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <comment>current and new version</comment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>Está disponível uma atualização.</translation>
    </message>
    <message>
        <source>Already up to date.</source>
        <translation>Já está atualizado.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Falhou: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Updated to %1.</source>
        <translation>Atualizado para %1.</translation>
    </message>
</context>
<context>
    <name>UpdateAllWindow</name>
    <message>
        <source>Update all</source>
        <translation>Atualizar todos</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Cancelar tudo</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>A atualizar...</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>A procurar atualizações...</translation>
    </message>
    <message>
        <source>Updates available: %1 of %2</source>
        <translation>Atualizações disponíveis: %1 de %2</translation>
    </message>
    <message>
        <source>Updated: %1, up to date: %2, failed: %3</source>
        <translation>Atualizados: %1, em dia: %2, com falha: %3</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>A procurar atualizações...</translation>
    </message>
    <message>
        <source>No updates found</source>
        <translation>Nenhuma atualização encontrada</translation>
    </message>
    <message>
        <source>No update information found</source>
        <translation>Nenhuma informação de atualização encontrada</translation>
    </message>
    <message>
        <source>Could not find update information in AppImage:
%1

The AppImage doesn&apos;t support updating. Please ask the authors to embed update information to allow for easy updating.</source>
        <translation>Não foi possível encontrar informações de atualização no AppImage:
%1

Este AppImage não suporta atualizações. Peça aos autores que incluam informações de atualização para o poder atualizar facilmente.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Falha ao procurar atualizações</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <translation>%1 está atualizado.</translation>
    </message>
    <message>
        <source>Could not check for updates of %1:
%2</source>
        <translation>Não foi possível procurar atualizações de %1:
%2</translation>
    </message>
    <message>
        <source>Restore previous version</source>
        <translation>Repor a versão anterior</translation>
    </message>
    <message>
        <source>%1 is installed.</source>
        <translation>%1 está instalado.</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>A nova versão foi guardada como:
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>A versão anterior foi mantida como:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Atualização concluída</translation>
    </message>
    <message>
        <source>The previous version could not be restored</source>
        <translation>Não foi possível repor a versão anterior</translation>
    </message>
    <message>
        <source>Previous version restored</source>
        <translation>Versão anterior reposta</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1 está de volta.</translation>
    </message>
    <message>
        <source>The previous version is back as:
%1</source>
        <translation>A versão anterior foi reposta como:
%1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>application name and version</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>UpdateNotifier</name>
    <message>
        <source>Update available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <source>A new version of %1 is available.</source>
        <translation>Está disponível uma nova versão de %1.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation>Atualizações disponíveis</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Atualizar todos</translation>
    </message>
    <message>
        <source>%1 %2 is available</source>
        <translation>%1 %2 está disponível</translation>
    </message>
    <message>
        <source>%1 %2 is available; you have %3</source>
        <translation>%1 %2 está disponível; tem a %3</translation>
    </message>
    <message>
        <source>Updates for %1 and %2</source>
        <translation>Atualizações para %1 e %2</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3</source>
        <translation>Atualizações para %1, %2 e %3</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3 more</source>
        <translation>Atualizações para %1, %2 e mais %3</translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <source>update available</source>
        <translation>atualização disponível</translation>
    </message>
    <message>
        <source>update available: %1</source>
        <translation>atualização disponível: %1</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>atualizado</translation>
    </message>
    <message>
        <source>no update information</source>
        <translation>sem informações de atualização</translation>
    </message>
    <message>
        <source>unsupported update information</source>
        <translation>informações de atualização não suportadas</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>falha na verificação</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>assinado por %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>assinatura inválida</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>não assinado</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>atualizado</translation>
    </message>
    <message>
        <source>updated to %1</source>
        <translation>atualizado para %1</translation>
    </message>
    <message>
        <source>update cancelled</source>
        <translation>atualização cancelada</translation>
    </message>
    <message>
        <source>update refused: signed by another key</source>
        <translation>atualização recusada: assinada por outra chave</translation>
    </message>
    <message>
        <source>update failed</source>
        <translation>falha na atualização</translation>
    </message>
</context>
<context>
    <name>UpdatePlacement</name>
    <message>
        <source>The new version could not be moved to %1.</source>
        <translation>Não foi possível mover a nova versão para %1.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>Não foi possível escrever a entrada de menu de %1.</translation>
    </message>
    <message>
        <source>No previous version of %1 is kept.</source>
        <translation>Não está guardada nenhuma versão anterior de %1.</translation>
    </message>
    <message>
        <source>%1 already exists; the previous version was not restored.</source>
        <translation>%1 já existe; a versão anterior não foi reposta.</translation>
    </message>
    <message>
        <source>The previous version could not be restored.</source>
        <translation>Não foi possível repor a versão anterior.</translation>
    </message>
</context>
<context>
    <name>appimage::update::qt::QtUpdater</name>
    <message>
        <source>Update AppImage</source>
        <translation>Atualizar AppImage</translation>
    </message>
    <message>
        <source>Update for %1</source>
        <translation>Atualização de %1</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Versão atual: %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Run updated AppImage</source>
        <translation>Executar o AppImage atualizado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>%1, modified %2</source>
        <translation>%1, modificado a %2</translation>
    </message>
    <message>
        <source>%1, published %2</source>
        <translation>%1, publicada a %2</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Nova versão: %1</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>Está disponível uma atualização.</translation>
    </message>
    <message>
        <source>This AppImage is up to date.</source>
        <translation>Este AppImage está atualizado.</translation>
    </message>
    <message>
        <source>This AppImage carries no update information.</source>
        <translation>Este AppImage não contém informações de atualização.</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>A procura de atualizações falhou: %1</translation>
    </message>
    <message>
        <source>Starting download...</source>
        <translation>A iniciar a transferência...</translation>
    </message>
    <message>
        <source>%1 of %2 (%3/s)</source>
        <translation>%1 de %2 (%3/s)</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>A nova versão foi guardada como:
%1</translation>
    </message>
    <message>
        <source>The AppImage is now at version %1.</source>
        <translation>O AppImage está agora na versão %1.</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>A versão anterior foi mantida como:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Atualização concluída</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>Nenhuma atualização disponível</translation>
    </message>
    <message>
        <source>The AppImage is already up to date.</source>
        <translation>O AppImage já está atualizado.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Falha na atualização</translation>
    </message>
    <message>
        <source>The AppImage was not changed.

%1</source>
        <translation>O AppImage não foi alterado.

%1</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>A cancelar...</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Assinatura: %1</translation>
    </message>
    <message>
        <source>The new version of %1 is signed by another key than the version you have.

Your version is signed by:
%2

The new version is signed by:
%3

Only update if you know that its publisher has changed keys. Update anyway?</source>
        <translation>A nova versão de %1 está assinada com uma chave diferente da versão que tem.

A sua versão está assinada por:
%2

A nova versão está assinada por:
%3

Atualize apenas se souber que o editor mudou de chaves. Atualizar mesmo assim?</translation>
    </message>
</context>
</TS>
