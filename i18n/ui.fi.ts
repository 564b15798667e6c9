<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>AppImageListModel</name>
    <message>
        <source>file missing</source>
        <translation>tiedosto puuttuu</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>ei tarkistettu</translation>
    </message>
    <message>
        <source>checking…</source>
        <translation>tarkistetaan…</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versio</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Sijainti</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Päivitykset</translation>
    </message>
    <message>
        <source>updating… %1%</source>
        <translation>päivitetään… %1 %</translation>
    </message>
    <message>
        <source>updating…</source>
        <translation>päivitetään…</translation>
    </message>
    <message>
        <source>not known yet</source>
        <translation>ei vielä tiedossa</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Allekirjoitus</translation>
    </message>
</context>
<context>
    <name>DestinationMove</name>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>Kohdetta %1 ei voitu siirtää kohteeseen %2: %3</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>Kohteen %1 valikkomerkintää ei voitu kirjoittaa.</translation>
    </message>
</context>
<context>
    <name>LauncherDialog</name>
    <message>
        <source>Run AppImage</source>
        <translation>Suorita AppImage</translation>
    </message>
    <message>
        <source>It would be moved to:</source>
        <translation>Se siirrettäisiin kansioon:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Suorita kerran</translation>
    </message>
    <message>
        <source>Integrate and run</source>
        <translation>Integroi ja suorita</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>Tuntematon versio</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versio %1</translation>
    </message>
    <message>
        <source>This AppImage has not been integrated into your system yet. Integrating moves it to the folder below and adds it to your application menu.</source>
        <translation>Tätä AppImagea ei ole vielä integroitu järjestelmään. Integrointi siirtää sen alla olevaan kansioon ja lisää sen sovellusvalikkoon.</translation>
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
        <translation>Suorita</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Avaa kansio</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Remove from the menu</source>
        <translation>Poista valikosta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Tarkista päivitykset nyt</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Päivitä kaikki</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Asetukset…</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Suodata</translation>
    </message>
    <message>
        <source>Integrated AppImages</source>
        <translation>Integroidut AppImaget</translation>
    </message>
    <message>
        <source>Start the daemon</source>
        <translation>Käynnistä taustapalvelu</translation>
    </message>
    <message>
        <source>No AppImages are integrated yet. Open an AppImage to integrate it, or put it into %1 while the daemon runs.</source>
        <translation>AppImageja ei ole vielä integroitu. Avaa AppImage integroidaksesi sen tai siirrä se kansioon %1 taustapalvelun ollessa käynnissä.</translation>
    </message>
    <message>
        <source>Daemon: running (process %1)</source>
        <translation>Taustapalvelu: käynnissä (prosessi %1)</translation>
    </message>
    <message>
        <source>Daemon: not running</source>
        <translation>Taustapalvelu: ei käynnissä</translation>
    </message>
    <message>
        <source>Daemon: switched off</source>
        <translation>Taustapalvelu: pois päältä</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Could not run %1.</source>
        <translation>Kohdetta %1 ei voitu suorittaa.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>Kansiota %1 ei voitu avata.</translation>
    </message>
    <message>
        <source>Could not start the update of %1: %2</source>
        <translation>Kohteen %1 päivitystä ei voitu käynnistää: %2</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>Päivityksiä ei ole saatavilla.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be removed.</source>
        <translation>Kohteen %1 valikkomerkintää ei voitu poistaa.</translation>
    </message>
    <message>
        <source>Do you want to move %1 to the trash? Its menu entry is removed as well.</source>
        <translation>Haluatko siirtää kohteen %1 roskakoriin? Myös sen valikkomerkintä poistetaan.</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>Siirrä roskakoriin</translation>
    </message>
    <message>
        <source>The trash cannot take %1: %2
Do you want to delete it permanently?</source>
        <translation>Roskakori ei voi vastaanottaa kohdetta %1: %2
Haluatko poistaa sen pysyvästi?</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Kohdetta %1 ei voitu poistaa: %2</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Tarkistetaan päivityksiä…</translation>
    </message>
    <message>
        <source>Updates are available: %1</source>
        <translation>Päivityksiä saatavilla: %1</translation>
    </message>
    <message>
        <source>The daemon could not be started: %1</source>
        <translation>Taustapalvelua ei voitu käynnistää: %1</translation>
    </message>
    <message>
        <source>Destination changed</source>
        <translation>Kohde muutettu</translation>
    </message>
    <message>
        <source>AppImages integrated in the old destination %1: %2

Do you want to move them to %3 with their menu entries?</source>
        <translation>Vanhaan kohteeseen %1 integroidut AppImaget: %2

Haluatko siirtää ne valikkomerkintöineen kohteeseen %3?</translation>
    </message>
    <message>
        <source>These AppImages stay in the old destination with their menu entries:
%1</source>
        <translation>Nämä AppImaget jäävät valikkomerkintöineen vanhaan kohteeseen:
%1</translation>
    </message>
    <message>
        <source>Cancel the update</source>
        <translation>Peru päivitys</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Käyttö: %1</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentit:</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Could not parse desktop file translations:
Could not open file for reading:

%1</source>
        <translation>Desktop-tiedostojen käännöksiä ei voitu lukea:
Tiedostoa ei voitu avata luettavaksi:

%1</translation>
    </message>
    <message>
        <source>Could not parse desktop file translations:
Invalid syntax:

%1</source>
        <translation>Desktop-tiedostojen käännöksiä ei voitu lukea:
Virheellinen syntaksi:

%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>File %1 is owned by another user: %2</source>
        <translation>Tiedosto %1 kuuluu toiselle käyttäjälle: %2</translation>
    </message>
    <message>
        <source>Permissions problem</source>
        <translation>Käyttöoikeusongelma</translation>
    </message>
    <message>
        <source>Could not find suitable permissions helper, aborting</source>
        <translation>Sopivaa ohjelmaa käyttöoikeuksien saamiseksi ei löytynyt, keskeytetään</translation>
    </message>
    <message>
        <source>Failed to run permissions helper, exited with return code %1</source>
        <translation>Käyttöoikeuksien hankintaohjelma epäonnistui, paluukoodi %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Type &quot;yes&quot; to confirm (%1): </source>
        <translation>Vahvista kirjoittamalla ”kyllä” (%1): </translation>
    </message>
    <message>
        <source>yes</source>
        <translation>kyllä</translation>
    </message>
    <message>
        <source>y</source>
        <translation>k</translation>
    </message>
    <message>
        <source>AppImage not found</source>
        <translation>AppImagea ei löytynyt</translation>
    </message>
    <message>
        <source>The AppImage %1 no longer exists. Its menu entry has been removed.</source>
        <translation>AppImagea %1 ei ole enää olemassa. Sen valikkokohta on poistettu.</translation>
    </message>
    <message>
        <source>Cannot ask whether to delete %1 without a display or a terminal; nothing was deleted.</source>
        <translation>Ilman näyttöä tai päätettä ei voi kysyä, poistetaanko %1; mitään ei poistettu.</translation>
    </message>
    <message>
        <source>Do you want to delete it as its owner?</source>
        <translation>Haluatko poistaa sen omistajana?</translation>
    </message>
    <message>
        <source>Delete this AppImage?</source>
        <translation>Poistetaanko tämä AppImage?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>Poistetaanko pysyvästi?</translation>
    </message>
    <message>
        <source>The trash cannot take %1:
%2

Delete it permanently instead? This cannot be undone.</source>
        <translation>Roskakori ei voi ottaa vastaan kohdetta %1:
%2

Poistetaanko se sen sijaan pysyvästi? Tätä ei voi perua.</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Poista pysyvästi</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Kohdetta %1 ei voitu poistaa: %2</translation>
    </message>
    <message>
        <source>Skiffmate remove</source>
        <comment>remove helper app name</comment>
        <translation>Skiffmate – poisto</translation>
    </message>
    <message>
        <source>Moves an integrated AppImage to the trash and removes its menu entry</source>
        <translation>Siirtää integroidun AppImagen roskakoriin ja poistaa sen valikkokohdan</translation>
    </message>
    <message>
        <source>Path to AppImage</source>
        <translation>AppImagen polku</translation>
    </message>
    <message>
        <source>Updates AppImages after desktop integration, for use by Linux distributions</source>
        <translation>Päivittää AppImaget työpöytäintegroinnin jälkeen, Linux-jakeluiden käyttöön</translation>
    </message>
    <message>
        <source>Skiffmate update</source>
        <comment>update helper app name</comment>
        <translation>Skiffmate-päivitys</translation>
    </message>
    <message>
        <source>Error: no such file or directory: %1</source>
        <translation>Virhe: tiedostoa tai kansiota ei ole: %1</translation>
    </message>
    <message>
        <source>Not an AppImage: %1</source>
        <translation>Ei AppImage: %1</translation>
    </message>
    <message>
        <source>Integrates the AppImages in the watched directories into the desktop as they arrive and leave, and tells about their updates.</source>
        <translation>Integroi seurattujen kansioiden AppImaget työpöytään sitä mukaa kuin niitä tulee ja poistuu, ja kertoo niiden päivityksistä.</translation>
    </message>
    <message>
        <source>Log every step.</source>
        <translation>Kirjaa jokainen vaihe lokiin.</translation>
    </message>
    <message>
        <source>Wait until a new file has not changed for this long before integrating it.</source>
        <translation>Odota, kunnes uusi tiedosto on pysynyt muuttumattomana näin kauan, ennen kuin se integroidaan.</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>millisekuntia</translation>
    </message>
    <message>
        <source>Checks whether updates are available, without downloading them. Shows a table on a terminal and tab-separated lines (path, status, current version, new version) otherwise.</source>
        <translation>Tarkistaa, onko päivityksiä saatavilla, lataamatta niitä. Näyttää päätteessä taulukon ja muuten sarkaimin erotettuja rivejä (polku, tila, nykyinen versio, uusi versio).</translation>
    </message>
    <message>
        <source>updates are available (and no check failed)</source>
        <translation>päivityksiä on saatavilla (eikä yksikään tarkistus epäonnistunut)</translation>
    </message>
    <message>
        <source>Checking for updates: %1 of %2</source>
        <translation>Etsitään päivityksiä: %1/%2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>keskeytetty</translation>
    </message>
    <message>
        <source>APPIMAGE</source>
        <translation>APPIMAGE</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>TILA</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>NYKYINEN</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>SAATAVILLA</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No integrated AppImage carries update information.</source>
        <translation>Mikään integroitu AppImage ei sisällä päivitystietoja.</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of integrated AppImages that no longer exist, printing a line for each.</source>
        <translation>Poistaa niiden integroitujen AppImagejen valikkokohdat ja kuvakkeet, joita ei enää ole, ja tulostaa rivin kustakin.</translation>
    </message>
    <message>
        <source>cleanup takes no arguments</source>
        <translation>cleanup ei ota argumentteja</translation>
    </message>
    <message>
        <source>interrupted (Ctrl-C); nothing was left half-done</source>
        <translation>keskeytetty (Ctrl-C); mitään ei jäänyt kesken</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Paluuarvo:</translation>
    </message>
    <message>
        <source>success</source>
        <translation>onnistui</translation>
    </message>
    <message>
        <source>an error (reported on standard error)</source>
        <translation>virhe (ilmoitettu vakiovirhetulosteeseen)</translation>
    </message>
    <message>
        <source>bad usage</source>
        <translation>virheellinen käyttö</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Näytä tämä ohje.</translation>
    </message>
    <message>
        <source>Try &quot;%1 %2 --help&quot;.</source>
        <translation>Kokeile ”%1 %2 --help”.</translation>
    </message>
    <message>
        <source>%1 already exists; it was left alone (use --force to replace it)</source>
        <translation>%1 on jo olemassa, eikä siihen koskettu (korvaa se valitsimella --force)</translation>
    </message>
    <message>
        <source>could not replace %1</source>
        <translation>kohdetta %1 ei voitu korvata</translation>
    </message>
    <message>
        <source>could neither move nor copy it to %1</source>
        <translation>sitä ei voitu siirtää eikä kopioida kohteeseen %1</translation>
    </message>
    <message>
        <source>Integrates AppImages into the desktop without asking: moves each into the integration destination (a copy when it cannot be moved) and adds its menu entry and icons. AppImages in the destination or in a watched directory stay where they are.</source>
        <translation>Integroi AppImaget työpöytään kysymättä: siirtää kunkin integroinnin kohteeseen (tai kopioi, jos siirto ei onnistu) ja lisää sen valikkokohdan ja kuvakkeet. Kohteessa tai seuratussa kansiossa olevat AppImaget jäävät paikalleen.</translation>
    </message>
    <message>
        <source>Replace a file that already occupies the target path.</source>
        <translation>Korvaa tiedosto, joka on jo kohdepolussa.</translation>
    </message>
    <message>
        <source>no AppImage given</source>
        <translation>AppImagea ei annettu</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: tiedostoa ei ole</translation>
    </message>
    <message>
        <source>%1: not an AppImage</source>
        <translation>%1: ei AppImage</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be installed</source>
        <translation>%1: valikkokohtaa ei voitu asentaa</translation>
    </message>
    <message>
        <source>Integrated %1</source>
        <translation>Integroitu: %1</translation>
    </message>
    <message>
        <source>Integrated %1 as a copy at %2 (the original could not be moved)</source>
        <translation>Integroitu: %1, kopiona sijaintiin %2 (alkuperäistä ei voitu siirtää)</translation>
    </message>
    <message>
        <source>Integrated %1, moved to %2</source>
        <translation>Integroitu: %1, siirretty sijaintiin %2</translation>
    </message>
    <message>
        <source>Lists the integrated AppImages.</source>
        <translation>Luettelee integroidut AppImaget.</translation>
    </message>
    <message>
        <source>list takes no arguments</source>
        <translation>list ei ota argumentteja</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NIMI</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>VERSIO</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>PÄIVITYKSET</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>POLKU</translation>
    </message>
    <message>
        <source>(file missing)</source>
        <translation>(tiedosto puuttuu)</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ei</translation>
    </message>
    <message>
        <source>integrate AppImages into the desktop menu</source>
        <translation>integroi AppImaget työpöydän valikkoon</translation>
    </message>
    <message>
        <source>remove menu entries, keep the files</source>
        <translation>poista valikkokohdat, säilytä tiedostot</translation>
    </message>
    <message>
        <source>move AppImages to the trash and remove their menu entries</source>
        <translation>siirrä AppImaget roskakoriin ja poista niiden valikkokohdat</translation>
    </message>
    <message>
        <source>list the integrated AppImages</source>
        <translation>luettele integroidut AppImaget</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>etsi päivityksiä</translation>
    </message>
    <message>
        <source>update AppImages</source>
        <translation>päivitä AppImaget</translation>
    </message>
    <message>
        <source>remove menu entries of AppImages that are gone</source>
        <translation>poista kadonneiden AppImagejen valikkokohdat</translation>
    </message>
    <message>
        <source>show how Skiffmate is set up</source>
        <translation>näytä Skiffmaten asetukset</translation>
    </message>
    <message>
        <source>Usage: %1 &lt;command&gt; [options] [arguments]</source>
        <translation>Käyttö: %1 &lt;komento&gt; [valitsimet] [argumentit]</translation>
    </message>
    <message>
        <source>Manages AppImages from a terminal: integration into the desktop, updates, cleanup.</source>
        <translation>Hallitsee AppImageja päätteestä: integrointi työpöytään, päivitykset, siivous.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Komennot:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Valitsimet:</translation>
    </message>
    <message>
        <source>Show this help; &quot;%1 &lt;command&gt; --help&quot; shows a command&apos;s.</source>
        <translation>Näytä tämä ohje; ”%1 &lt;komento&gt; --help” näyttää komennon ohjeen.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Näytä versio.</translation>
    </message>
    <message>
        <source>&quot;check&quot; only: updates are available</source>
        <translation>vain ”check”: päivityksiä on saatavilla</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>tuntematon valitsin %1</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>tuntematon komento ”%1”</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot;.</source>
        <translation>Kokeile ”%1 --help”.</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>tarkistetaan...</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>odottaa</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 jäljellä</translation>
    </message>
    <message>
        <source>%1% reused</source>
        <translation>%1 % käytetty uudelleen</translation>
    </message>
    <message>
        <source>Deletes AppImages as the menu&apos;s &quot;Delete this AppImage&quot; does: each file is moved to the trash and its menu entry and icons are removed. Asks first unless --yes is given.</source>
        <translation>Poistaa AppImaget kuten valikon ”Poista tämä AppImage”: kukin tiedosto siirretään roskakoriin ja sen valikkokohta ja kuvakkeet poistetaan. Kysyy ensin, ellei valitsinta --yes ole annettu.</translation>
    </message>
    <message>
        <source>Do not ask for confirmation.</source>
        <translation>Älä pyydä vahvistusta.</translation>
    </message>
    <message>
        <source>not deleting without confirmation: there is no terminal to ask on (use --yes)</source>
        <translation>ei poisteta ilman vahvistusta: päätettä, jossa kysyä, ei ole (käytä valitsinta --yes)</translation>
    </message>
    <message>
        <source>It will be moved to the trash.</source>
        <translation>Se siirretään roskakoriin.</translation>
    </message>
    <message>
        <source>Kept %1</source>
        <translation>Säilytetty: %1</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash. Delete it permanently?</source>
        <translation>Kohdetta %1 ei voi siirtää roskakoriin. Poistetaanko se pysyvästi?</translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>Poistettu: %1</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>Siirretty roskakoriin: %1</translation>
    </message>
    <message>
        <source>%1 no longer exists; its menu entry was removed</source>
        <translation>%1 ei ole enää olemassa; sen valikkokohta poistettiin</translation>
    </message>
    <message>
        <source>%1: its file system has no trash; it was not deleted</source>
        <translation>%1: sen tiedostojärjestelmässä ei ole roskakoria; sitä ei poistettu</translation>
    </message>
    <message>
        <source>%1: could not be moved to the trash: %2</source>
        <translation>%1: ei voitu siirtää roskakoriin: %2</translation>
    </message>
    <message>
        <source>Shows how Skiffmate is set up: the binfmt_misc registration of its interpreter and any other AppImage handler, the launcher, the daemon, the configuration file and the watched directories.</source>
        <translation>Näyttää Skiffmaten asetukset: sen tulkin ja muiden AppImage-käsittelijöiden binfmt_misc-rekisteröinnin, käynnistimen, taustapalvelun, asetustiedoston ja seuratut kansiot.</translation>
    </message>
    <message>
        <source>Print one JSON object instead of text.</source>
        <translation>Tulosta yksi JSON-olio tekstin sijaan.</translation>
    </message>
    <message>
        <source>status takes no arguments</source>
        <translation>status ei ota argumentteja</translation>
    </message>
    <message>
        <source>binfmt_misc:</source>
        <translation>binfmt_misc:</translation>
    </message>
    <message>
        <source>not available (not mounted at %1)</source>
        <translation>ei käytettävissä (ei liitetty kohteeseen %1)</translation>
    </message>
    <message>
        <source>the Skiffmate interpreter is not registered</source>
        <translation>Skiffmaten tulkkia ei ole rekisteröity</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>käytössä</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>pois käytöstä</translation>
    </message>
    <message>
        <source>other AppImage handler %1: %2 (%3)</source>
        <translation>muu AppImage-käsittelijä %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Launcher %1 installed: %2</source>
        <translation>Käynnistin %1 asennettu: %2</translation>
    </message>
    <message>
        <source>Daemon running: yes (process %1)</source>
        <translation>Taustapalvelu käynnissä: kyllä (prosessi %1)</translation>
    </message>
    <message>
        <source>Daemon running: no</source>
        <translation>Taustapalvelu käynnissä: ei</translation>
    </message>
    <message>
        <source>Configuration file: %1%2</source>
        <translation>Asetustiedosto: %1%2</translation>
    </message>
    <message>
        <source> (not created yet; defaults apply)</source>
        <translation> (ei vielä luotu; oletusarvot ovat voimassa)</translation>
    </message>
    <message>
        <source>Integration destination: %1</source>
        <translation>Integroinnin kohde: %1</translation>
    </message>
    <message>
        <source>Watched directories:</source>
        <translation>Seuratut kansiot:</translation>
    </message>
    <message>
        <source> (does not exist)</source>
        <translation> (ei ole olemassa)</translation>
    </message>
    <message>
        <source>Every integrated AppImage that carries update information.</source>
        <translation>Jokainen integroitu AppImage, joka sisältää päivitystiedot.</translation>
    </message>
    <message>
        <source>Work on up to N AppImages at once (1 to %1, default %2).</source>
        <translation>Käsittele enintään N AppImagea kerrallaan (1–%1, oletus %2).</translation>
    </message>
    <message>
        <source>--jobs needs a number from 1 to %1</source>
        <translation>--jobs vaatii luvun väliltä 1–%1</translation>
    </message>
    <message>
        <source>give AppImages or --all</source>
        <translation>anna AppImageja tai --all</translation>
    </message>
    <message>
        <source>give AppImages or --all, not both</source>
        <translation>anna AppImageja tai --all, ei molempia</translation>
    </message>
    <message>
        <source>[Y/n]</source>
        <translation>[K/e]</translation>
    </message>
    <message>
        <source>[y/N]</source>
        <translation>[k/E]</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of AppImages; the files themselves stay.</source>
        <translation>Poistaa AppImagejen valikkokohdat ja kuvakkeet; itse tiedostot jäävät.</translation>
    </message>
    <message>
        <source>%1: not integrated</source>
        <translation>%1: ei integroitu</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be removed</source>
        <translation>%1: valikkokohtaa ei voitu poistaa</translation>
    </message>
    <message>
        <source>Removed the menu entry of %1</source>
        <translation>Valikkokohta poistettu: %1</translation>
    </message>
    <message>
        <source>%1: already up to date</source>
        <translation>%1: jo ajan tasalla</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1: peruttu</translation>
    </message>
    <message>
        <source>%1: updated to %2 (%3% reused from the old file, %4 downloaded)</source>
        <translation>%1: päivitetty versioon %2 (%3 % käytetty uudelleen vanhasta tiedostosta, %4 ladattu)</translation>
    </message>
    <message>
        <source>the old version is kept as %1</source>
        <translation>vanha versio säilytetään nimellä %1</translation>
    </message>
    <message>
        <source>%1: cancelled; the AppImage was not changed</source>
        <translation>%1: peruttu; AppImagea ei muutettu</translation>
    </message>
    <message>
        <source>Updates AppImages, downloading only the parts that changed where the server allows. Shows progress bars on a terminal and one line per AppImage otherwise. Ctrl-C cancels cleanly: the old files stay as they were and nothing half-downloaded is left.</source>
        <translation>Päivittää AppImaget lataamalla vain muuttuneet osat, jos palvelin sen sallii. Näyttää päätteessä edistymispalkit ja muuten yhden rivin kustakin AppImagesta. Ctrl-C peruu siististi: vanhat tiedostot jäävät ennalleen, eikä mitään jää puoliksi ladatuksi.</translation>
    </message>
    <message>
        <source>interrupted; AppImages not updated yet were left as they were</source>
        <translation>keskeytetty; vielä päivittämättömät AppImaget jätettiin ennalleen</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>Ei tavallinen tiedosto: %1</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Kohdetta %1 ei voi avata: %2</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>Kohdetta %1 ei voitu suorittaa: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>The AppImage could not be integrated. Do you want to run it once anyway?</source>
        <translation>AppImagea ei voitu integroida. Haluatko silti suorittaa sen kerran?</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Suorita kerran</translation>
    </message>
    <message>
        <source>The settings window needs a graphical display.</source>
        <translation>Asetusikkuna vaatii graafisen näytön.</translation>
    </message>
    <message>
        <source>Skiffmate</source>
        <translation>Skiffmate</translation>
    </message>
    <message>
        <source>Failed to call stat() on path:

%1</source>
        <translation>stat()-kutsu epäonnistui polulle:

%1</translation>
    </message>
    <message>
        <source>Failed to register AppImage in system via libappimage</source>
        <translation>AppImagea ei voitu rekisteröidä järjestelmään libappimagen avulla</translation>
    </message>
    <message>
        <source>Failed to find integrated desktop file</source>
        <translation>Integroitua desktop-tiedostoa ei löytynyt</translation>
    </message>
    <message>
        <source>Failed to load desktop file:</source>
        <translation>Desktop-tiedostoa ei voitu ladata:</translation>
    </message>
    <message>
        <source>AppImage has invalid desktop file</source>
        <translation>AppImagen desktop-tiedosto on virheellinen</translation>
    </message>
    <message>
        <source>The file name contains a control character (such as a line break), which a desktop entry cannot hold:
%1
Please rename the file.</source>
        <translation>Tiedostonimessä on ohjausmerkki (esimerkiksi rivinvaihto), jota desktop-tietue ei voi sisältää:
%1
Nimeä tiedosto uudelleen.</translation>
    </message>
    <message>
        <source>The file name is not valid UTF-8:
%1
Please rename the file.</source>
        <translation>Tiedostonimi ei ole kelvollista UTF-8:aa:
%1
Nimeä tiedosto uudelleen.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry is larger than %1 KiB and cannot be integrated.</source>
        <translation>AppImagen desktop-tietue on suurempi kuin %1 KiB, eikä sitä voi integroida.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>AppImagen desktop-tietueessa ei ole suoritettavaa komentoa (”Exec”), eikä sitä voi integroida.</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; of the AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>AppImagen desktop-tietueen toiminnossa ”%1” ei ole suoritettavaa komentoa (”Exec”), eikä sitä voi integroida.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>AppImage with same filename has already been integrated.</source>
        <translation>Samanniminen AppImage on jo integroitu.</translation>
    </message>
    <message>
        <source>Do you wish to overwrite the existing AppImage?</source>
        <translation>Haluatko korvata olemassa olevan AppImagen?</translation>
    </message>
    <message>
        <source>Choosing No will run the AppImage once, and leave the system in its current state.</source>
        <translation>Jos valitset Ei, AppImage suoritetaan kerran ja järjestelmä jätetään ennalleen.</translation>
    </message>
    <message>
        <source>Failed to move AppImage to target location.
Try to copy AppImage instead?</source>
        <translation>AppImagea ei voitu siirtää kohdesijaintiin.
Yritetäänkö sen sijaan kopioida?</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</source>
        <translation>Tulostaa JSON-taulukon, jossa on yksi olio kutakin AppImagea kohden: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>ALLEKIRJOITUS</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</source>
        <translation>Tulostaa JSON-taulukon, jossa on yksi olio kutakin AppImagea kohden: path, name, version, updateInformation, desktopEntry, exists, signature.</translation>
    </message>
    <message>
        <source>set where AppImages without update information are published</source>
        <translation>aseta, missä päivitystiedottomat AppImaget julkaistaan</translation>
    </message>
    <message>
        <source>source set takes an AppImage and a source</source>
        <translation>source set vaatii AppImagen ja lähteen</translation>
    </message>
    <message>
        <source>%1: updates come from %2</source>
        <translation>%1: päivitykset tulevat lähteestä %2</translation>
    </message>
    <message>
        <source>%1: no release source is set</source>
        <translation>%1: julkaisulähdettä ei ole asetettu</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>LÄHDE</translation>
    </message>
    <message>
        <source>No release source is set.</source>
        <translation>Julkaisulähdettä ei ole asetettu.</translation>
    </message>
    <message>
        <source>%1: release source removed</source>
        <translation>%1: julkaisulähde poistettu</translation>
    </message>
    <message>
        <source>show: print a JSON array with one object per source: path, source, key.</source>
        <translation>show: tulosta JSON-taulukko, jossa on yksi objekti lähdettä kohden: path, source, key.</translation>
    </message>
    <message>
        <source>say set, show or clear</source>
        <translation>anna set, show tai clear</translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot;; say set, show or clear</source>
        <translation>tuntematon toiminto ”%1”; anna set, show tai clear</translation>
    </message>
    <message>
        <source>the new version is signed by %1</source>
        <translation>uuden version on allekirjoittanut %1</translation>
    </message>
    <message>
        <source>the new version is not signed</source>
        <translation>uutta versiota ei ole allekirjoitettu</translation>
    </message>
    <message>
        <source>If the publisher announced a new signing key, update again with %1.</source>
        <translation>Jos julkaisija on ilmoittanut uudesta allekirjoitusavaimesta, päivitä uudelleen valitsimella %1.</translation>
    </message>
    <message>
        <source>Accept a new version signed by another key than the installed one. Without it, a signed AppImage is only replaced by a version signed by the same key.</source>
        <translation>Hyväksy uusi versio, joka on allekirjoitettu eri avaimella kuin asennettu. Ilman tätä allekirjoitettu AppImage korvataan vain samalla avaimella allekirjoitetulla versiolla.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>tiedostoon %1 ei voitu kirjoittaa: %2</translation>
    </message>
    <message>
        <source>%1 carries its own update information (%2), which takes precedence</source>
        <translation>%1 sisältää omat päivitystietonsa (%2), jotka ovat etusijalla</translation>
    </message>
    <message>
        <source>Sets, shows or removes where new versions of an AppImage without update information are published. SOURCE is github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] or forgejo:HOST/OWNER/REPO[/PATTERN]. The source stays with the application through updates and renames.</source>
        <translation>Asettaa, näyttää tai poistaa paikan, jossa päivitystiedottoman AppImagen uudet versiot julkaistaan. SOURCE on github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] tai forgejo:HOST/OWNER/REPO[/PATTERN]. Lähde säilyy sovelluksella päivitysten ja uudelleennimeämisten yli.</translation>
    </message>
    <message>
        <source>Also show on standard error what libappimage and the desktop&apos;s cache tools report.</source>
        <translation>Näytä vakiovirheessä myös se, mitä libappimage ja työpöydän välimuistityökalut raportoivat.</translation>
    </message>
    <message>
        <source>%1 is a 32-bit AppImage, and this system cannot run 32-bit programs.</source>
        <translation>%1 on 32-bittinen AppImage, eikä tämä järjestelmä voi suorittaa 32-bittisiä ohjelmia.</translation>
    </message>
    <message>
        <source>%1 is not an AppImage file; nothing was deleted.</source>
        <translation>%1 ei ole AppImage-tiedosto; mitään ei poistettu.</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by no handler, not by Skiffmate</source>
        <translation>Tyypin %1 AppImageja ei suorita mikään käsittelijä, ei Skiffmate</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2</source>
        <translation>Tyypin %1 AppImaget suorittaa %2</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2 (%3), not by Skiffmate</source>
        <translation>Tyypin %1 AppImaget suorittaa %2 (%3), ei Skiffmate</translation>
    </message>
    <message>
        <source>disabled: no handler runs AppImages</source>
        <translation>pois käytöstä: mikään käsittelijä ei suorita AppImageja</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry does not describe an application (&quot;Type&quot;) and cannot be integrated.</source>
        <translation>AppImagen desktop-tietue ei kuvaa sovellusta (”Type”), eikä sitä voi integroida.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has a command (&quot;Exec&quot;) that desktops cannot read, and cannot be integrated.</source>
        <translation>AppImagen desktop-tietueessa on komento (”Exec”), jota työpöytäympäristöt eivät pysty lukemaan, eikä sitä voi integroida.</translation>
    </message>
    <message>
        <source>The AppImage %1 is incomplete: its file system image does not lie within the file, perhaps because the download was cut off.</source>
        <translation>AppImage %1 on vajaa: sen tiedostojärjestelmän levykuva ei mahdu tiedostoon, ehkä lataus keskeytyi.</translation>
    </message>
    <message>
        <source>The AppImage was not integrated and has been moved back to %1.</source>
        <translation>AppImagea ei integroitu, ja se siirrettiin takaisin kohteeseen %1.</translation>
    </message>
    <message>
        <source>bring back the version an update replaced</source>
        <translation>palauta päivityksen korvaama versio</translation>
    </message>
    <message>
        <source>Brings back the version of an integrated AppImage that its last update replaced, with its menu entry; the version replaced now is kept in its stead, so a second rollback returns to it.</source>
        <translation>Palauttaa integroidun AppImagen version, jonka sen viimeisin päivitys korvasi, valikkokohteineen; nyt korvattu versio säilytetään sen tilalla, joten toinen palautus palaa siihen.</translation>
    </message>
    <message>
        <source>%1: the previous version is back as %2</source>
        <translation>%1: edellinen versio on palautettu nimellä %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>application name and version, then its path</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: updated to %2, now at %3 (%4% reused from the old file, %5 downloaded)</source>
        <translation>%1: päivitetty versioon %2, nyt sijainnissa %3 (%4 % käytetty vanhasta tiedostosta, %5 ladattu)</translation>
    </message>
    <message>
        <source>It is switched off by enable_daemon = false in the configuration file.</source>
        <translation>Se on kytketty pois asetuksella enable_daemon = false asetustiedostossa.</translation>
    </message>
    <message>
        <source>To start it now: %1 (it also starts by itself at every login)</source>
        <translation>Käynnistä se nyt: %1 (se käynnistyy myös itsestään jokaisella kirjautumisella)</translation>
    </message>
    <message>
        <source>Usage: Skiffmate [&lt;AppImage&gt; [arguments...]]

Runs the AppImage, offering first to integrate it into the system.
Without arguments, opens the window with the integrated AppImages and the settings.</source>
        <translation>Käyttö: Skiffmate [&lt;AppImage&gt; [argumentit...]]

Suorittaa AppImagen ja tarjoaa ensin sen integrointia järjestelmään.
Ilman argumentteja avaa ikkunan, jossa ovat integroidut AppImaget ja asetukset.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Skiffmate Settings</source>
        <translation>Skiffmaten asetukset</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integrointi</translation>
    </message>
    <message>
        <source>Folder for integrated AppImages:</source>
        <translation>Integroitujen AppImagejen kansio:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Selaa…</translation>
    </message>
    <message>
        <source>Ask whether to move an AppImage there when it is first run</source>
        <translation>Kysy ensimmäisellä suorituskerralla, siirretäänkö AppImage sinne</translation>
    </message>
    <message>
        <source>Run the daemon that integrates AppImages in the watched folders automatically</source>
        <translation>Suorita taustapalvelua, joka integroi seurattujen kansioiden AppImaget automaattisesti</translation>
    </message>
    <message>
        <source>Watched folders</source>
        <translation>Seuratut kansiot</translation>
    </message>
    <message>
        <source>Watch the Applications folder of mounted file systems</source>
        <translation>Seuraa liitettyjen tiedostojärjestelmien Applications-kansiota</translation>
    </message>
    <message>
        <source>Additional folders to watch:</source>
        <translation>Muut seurattavat kansiot:</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Lisää…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>The destination %1 cannot be created. Please choose another folder.</source>
        <translation>Kohdetta %1 ei voi luoda. Valitse toinen kansio.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Asetuksia ei voitu tallentaa kohteeseen %1: %2</translation>
    </message>
    <message>
        <source>Choose the folder for integrated AppImages</source>
        <translation>Valitse integroitujen AppImagejen kansio</translation>
    </message>
    <message>
        <source>Choose a folder to watch</source>
        <translation>Valitse seurattava kansio</translation>
    </message>
</context>
<context>
    <name>SignatureLabel</name>
    <message>
        <source>Signature: checking...</source>
        <translation>Allekirjoitus: tarkistetaan…</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Allekirjoitus: %1</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>allekirjoittaja %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>virheellinen allekirjoitus</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>allekirjoittamaton</translation>
    </message>
</context>
<context>
    <name>UpdateAllRow</name>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Nykyinen versio: %1</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Etsitään päivityksiä...</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Odotetaan...</translation>
    </message>
    <message>
        <source>Cancelled; the AppImage was not changed.</source>
        <translation>Peruttu; AppImagea ei muutettu.</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Uusi versio: %1</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <comment>current and new version</comment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>Päivitys on saatavilla.</translation>
    </message>
    <message>
        <source>Already up to date.</source>
        <translation>Jo ajan tasalla.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Epäonnistui: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Updated to %1.</source>
        <translation>Päivitetty versioon %1.</translation>
    </message>
</context>
<context>
    <name>UpdateAllWindow</name>
    <message>
        <source>Update all</source>
        <translation>Päivitä kaikki</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Peruuta kaikki</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Päivitetään...</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Etsitään päivityksiä...</translation>
    </message>
    <message>
        <source>Updates available: %1 of %2</source>
        <translation>Päivityksiä saatavilla: %1 / %2</translation>
    </message>
    <message>
        <source>Updated: %1, up to date: %2, failed: %3</source>
        <translation>Päivitetty: %1, ajan tasalla: %2, epäonnistui: %3</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Valintaikkuna</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Etsitään päivityksiä...</translation>
    </message>
    <message>
        <source>No updates found</source>
        <translation>Päivityksiä ei löytynyt</translation>
    </message>
    <message>
        <source>No update information found</source>
        <translation>Päivitystietoja ei löytynyt</translation>
    </message>
    <message>
        <source>Could not find update information in AppImage:
%1

The AppImage doesn&apos;t support updating. Please ask the authors to embed update information to allow for easy updating.</source>
        <translation>AppImagesta ei löytynyt päivitystietoja:
%1

AppImage ei tue päivittämistä. Pyydä tekijöitä upottamaan siihen päivitystiedot, jotta sen päivittäminen olisi helppoa.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Päivitysten etsiminen epäonnistui</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <translation>%1 on ajan tasalla.</translation>
    </message>
    <message>
        <source>Could not check for updates of %1:
%2</source>
        <translation>Sovelluksen %1 päivityksiä ei voitu tarkistaa:
%2</translation>
    </message>
    <message>
        <source>Restore previous version</source>
        <translation>Palauta edellinen versio</translation>
    </message>
    <message>
        <source>%1 is installed.</source>
        <translation>%1 on asennettu.</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>Uusi versio tallennettiin nimellä:
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>Edellinen versio säilytettiin nimellä:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Päivitys onnistui</translation>
    </message>
    <message>
        <source>The previous version could not be restored</source>
        <translation>Edellistä versiota ei voitu palauttaa</translation>
    </message>
    <message>
        <source>Previous version restored</source>
        <translation>Edellinen versio palautettu</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1 on palautettu.</translation>
    </message>
    <message>
        <source>The previous version is back as:
%1</source>
        <translation>Edellinen versio on palautettu nimellä:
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
        <translation>Päivitys saatavilla</translation>
    </message>
    <message>
        <source>A new version of %1 is available.</source>
        <translation>Sovelluksesta %1 on saatavilla uusi versio.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation>Päivityksiä saatavilla</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Päivitä kaikki</translation>
    </message>
    <message>
        <source>%1 %2 is available</source>
        <translation>%1 %2 on saatavilla</translation>
    </message>
    <message>
        <source>%1 %2 is available; you have %3</source>
        <translation>%1 %2 on saatavilla; sinulla on %3</translation>
    </message>
    <message>
        <source>Updates for %1 and %2</source>
        <translation>Päivityksiä: %1 ja %2</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3</source>
        <translation>Päivityksiä: %1, %2 ja %3</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3 more</source>
        <translation>Päivityksiä: %1, %2 ja %3 muuta</translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <source>update available</source>
        <translation>päivitys saatavilla</translation>
    </message>
    <message>
        <source>update available: %1</source>
        <translation>päivitys saatavilla: %1</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>ajan tasalla</translation>
    </message>
    <message>
        <source>no update information</source>
        <translation>ei päivitystietoja</translation>
    </message>
    <message>
        <source>unsupported update information</source>
        <translation>päivitystietoja ei tueta</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>peruttu</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>tarkistus epäonnistui</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>allekirjoittaja %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>virheellinen allekirjoitus</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>allekirjoittamaton</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>päivitetty</translation>
    </message>
    <message>
        <source>updated to %1</source>
        <translation>päivitetty versioon %1</translation>
    </message>
    <message>
        <source>update cancelled</source>
        <translation>päivitys peruttu</translation>
    </message>
    <message>
        <source>update refused: signed by another key</source>
        <translation>päivitys hylätty: allekirjoitettu toisella avaimella</translation>
    </message>
    <message>
        <source>update failed</source>
        <translation>päivitys epäonnistui</translation>
    </message>
</context>
<context>
    <name>UpdatePlacement</name>
    <message>
        <source>The new version could not be moved to %1.</source>
        <translation>Uutta versiota ei voitu siirtää kohteeseen %1.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>Kohteen %1 valikkomerkintää ei voitu kirjoittaa.</translation>
    </message>
    <message>
        <source>No previous version of %1 is kept.</source>
        <translation>Kohteesta %1 ei ole säilytetty edellistä versiota.</translation>
    </message>
    <message>
        <source>%1 already exists; the previous version was not restored.</source>
        <translation>%1 on jo olemassa; edellistä versiota ei palautettu.</translation>
    </message>
    <message>
        <source>The previous version could not be restored.</source>
        <translation>Edellistä versiota ei voitu palauttaa.</translation>
    </message>
</context>
<context>
    <name>appimage::update::qt::QtUpdater</name>
    <message>
        <source>Update AppImage</source>
        <translation>Päivitä AppImage</translation>
    </message>
    <message>
        <source>Update for %1</source>
        <translation>Päivitys: %1</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Nykyinen versio: %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Run updated AppImage</source>
        <translation>Suorita päivitetty AppImage</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>%1, modified %2</source>
        <translation>%1, muokattu %2</translation>
    </message>
    <message>
        <source>%1, published %2</source>
        <translation>%1, julkaistu %2</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Uusi versio: %1</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>Päivitys on saatavilla.</translation>
    </message>
    <message>
        <source>This AppImage is up to date.</source>
        <translation>Tämä AppImage on ajan tasalla.</translation>
    </message>
    <message>
        <source>This AppImage carries no update information.</source>
        <translation>Tämä AppImage ei sisällä päivitystietoja.</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>Päivitysten etsiminen epäonnistui: %1</translation>
    </message>
    <message>
        <source>Starting download...</source>
        <translation>Aloitetaan latausta...</translation>
    </message>
    <message>
        <source>%1 of %2 (%3/s)</source>
        <translation>%1/%2 (%3/s)</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>Uusi versio tallennettiin nimellä:
%1</translation>
    </message>
    <message>
        <source>The AppImage is now at version %1.</source>
        <translation>AppImage on nyt versiossa %1.</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>Edellinen versio säilytettiin nimellä:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Päivitys onnistui</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>Päivitystä ei ole saatavilla</translation>
    </message>
    <message>
        <source>The AppImage is already up to date.</source>
        <translation>AppImage on jo ajan tasalla.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Päivitys epäonnistui</translation>
    </message>
    <message>
        <source>The AppImage was not changed.

%1</source>
        <translation>AppImagea ei muutettu.

%1</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Perutaan...</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Allekirjoitus: %1</translation>
    </message>
    <message>
        <source>The new version of %1 is signed by another key than the version you have.

Your version is signed by:
%2

The new version is signed by:
%3

Only update if you know that its publisher has changed keys. Update anyway?</source>
        <translation>Sovelluksen %1 uusi versio on allekirjoitettu eri avaimella kuin käytössäsi oleva versio.

Versiosi on allekirjoittanut:
%2

Uuden version on allekirjoittanut:
%3

Päivitä vain, jos tiedät julkaisijan vaihtaneen avaimensa. Päivitetäänkö silti?</translation>
    </message>
</context>
</TS>
