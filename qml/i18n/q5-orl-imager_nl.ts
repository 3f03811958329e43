<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>BoardEnvironment</name>
    <message>
        <source>IP: %1</source>
        <translation>IP: %1</translation>
    </message>
    <message>
        <source>Error synchronizing time. Trying again in 3 seconds</source>
        <translation>Fout bij het synchroniseren van de tijd. Nieuwe poging over 3 seconden</translation>
    </message>
    <message>
        <source>STP is enabled on your Ethernet switch. Getting IP will take long time.</source>
        <translation>STP staat aan op uw Ethernet-switch. Het verkrijgen van een IP-adres duurt lang.</translation>
    </message>
</context>
<context>
    <name>BoardPopup</name>
    <message>
        <source>Board</source>
        <translation>Bord</translation>
    </message>
</context>
<context>
    <name>DfuThread</name>
    <message>
        <source>Cancelled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <source>Initializing DFU...</source>
        <translation>DFU initialiseren...</translation>
    </message>
    <message>
        <source>DFU mode requires an image URL</source>
        <translation>DFU-modus vereist een image-URL</translation>
    </message>
    <message>
        <source>Sending image to device (this may take several minutes)...</source>
        <translation>Image naar het apparaat sturen (dit kan enkele minuten duren)...</translation>
    </message>
    <message>
        <source>Reading image from cache/local file (no download needed)...</source>
        <translation>Image lezen uit de cache of een lokaal bestand (geen download nodig)...</translation>
    </message>
    <message>
        <source>DFU transfer failed at the end of the image: %1</source>
        <translation>DFU-overdracht mislukt aan het einde van de image: %1</translation>
    </message>
    <message>
        <source>Downloading image...</source>
        <translation>Image downloaden...</translation>
    </message>
    <message>
        <source>Image not found: %1</source>
        <translation>Image niet gevonden: %1</translation>
    </message>
    <message>
        <source>Fetching bootloader files...</source>
        <translation>Bootloaderbestanden ophalen...</translation>
    </message>
    <message>
        <source>Sending bootloader files...</source>
        <translation>Bootloaderbestanden versturen...</translation>
    </message>
    <message>
        <source>Waiting for device to enter DFU mode...</source>
        <translation>Wachten tot het apparaat in DFU-modus gaat...</translation>
    </message>
    <message>
        <source>Sending %1...</source>
        <translation>%1 versturen...</translation>
    </message>
    <message>
        <source>%1 sent</source>
        <translation>%1 verstuurd</translation>
    </message>
    <message>
        <source>Waiting for device to reconnect...</source>
        <translation>Wachten tot het apparaat opnieuw verbindt...</translation>
    </message>
    <message>
        <source>DFU transfer failed (%1), retrying...</source>
        <translation>DFU-overdracht mislukt (%1), opnieuw proberen...</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>DFU-overdracht mislukt bij het versturen van %1: %2&lt;br&gt;&lt;br&gt;Schakel het bord uit, zet de opstartschakelaars weer op DFU-modus, schakel de stroom weer in en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;%3</source>
        <translation>DFU-overdracht mislukt bij het versturen van %1: %2&lt;br&gt;&lt;br&gt;%3</translation>
    </message>
    <message>
        <source>Device is writing to eMMC (do not power off)...</source>
        <translation>Het apparaat schrijft naar de eMMC (niet uitschakelen)...</translation>
    </message>
    <message>
        <source>The image was written, but the board did not leave USB mass storage mode after it was ejected, so the boot binaries may not have been updated.&lt;br&gt;Power off the board, set the boot switches to DFU mode again and retry.</source>
        <translation>De image is geschreven, maar het bord verliet de USB-massaopslagmodus niet na het uitwerpen, dus de opstartbestanden zijn mogelijk niet bijgewerkt.&lt;br&gt;Schakel het bord uit, zet de opstartschakelaars weer op DFU-modus en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The device is still writing to eMMC %1 minutes after the transfer finished.&lt;br&gt;Do NOT power off the board yet: check the serial console and wait until write activity stops.</source>
        <translation>Het apparaat schrijft %1 minuten na het einde van de overdracht nog steeds naar de eMMC.&lt;br&gt;Schakel het bord NOG NIET uit: controleer de seriële console en wacht tot het schrijven stopt.</translation>
    </message>
    <message>
        <source>Image written to eMMC successfully! Power off the board and switch the boot mode to eMMC.</source>
        <translation>Image met succes naar de eMMC geschreven! Schakel het bord uit en zet de opstartmodus op eMMC.</translation>
    </message>
    <message>
        <source>Sending image: %1 / %2 MB (%3%)</source>
        <translation>Image versturen: %1 / %2 MB (%3%)</translation>
    </message>
    <message>
        <source>Failed to create temp file for %1</source>
        <translation>Tijdelijk bestand voor %1 kon niet worden aangemaakt</translation>
    </message>
    <message>
        <source>Failed to download bootloader file: %1</source>
        <translation>Bootloaderbestand kon niet worden gedownload: %1</translation>
    </message>
    <message>
        <source>Fetching bootloader list...</source>
        <translation>Bootloaderlijst ophalen...</translation>
    </message>
    <message>
        <source>Failed to fetch bootloader list and no fallback hashes available. Check your network connection and try again.</source>
        <translation>De bootloaderlijst kon niet worden opgehaald en er zijn geen reservehashes. Controleer uw netwerkverbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Failed to create temporary file for DFU image</source>
        <translation>Tijdelijk bestand voor de DFU-image kon niet worden aangemaakt</translation>
    </message>
    <message>
        <source>Failed to open temporary file for DFU image</source>
        <translation>Tijdelijk bestand van de DFU-image kon niet worden geopend</translation>
    </message>
    <message>
        <source>Failed to initialise USB: %1</source>
        <translation>USB kon niet worden geïnitialiseerd: %1</translation>
    </message>
    <message>
        <source>Failed to start the DFU transfer: %1</source>
        <translation>DFU-overdracht kon niet worden gestart: %1</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>Geen DFU-apparaat gevonden (VID:0x%1 PID:0x%2 alt:%3) na %4 pogingen</translation>
    </message>
    <message>
        <source>Cannot customize this image: no partition table found at its start.</source>
        <translation>Deze image kan niet worden aangepast: aan het begin staat geen partitietabel.</translation>
    </message>
    <message>
        <source>Cannot customize this image: its first partition ends at %1 MB, beyond the %2 MB that can be held back for customization.</source>
        <translation>Deze image kan niet worden aangepast: de eerste partitie eindigt op %1 MB, voorbij de %2 MB die voor aanpassing kan worden vastgehouden.</translation>
    </message>
    <message>
        <source>Failed to create temporary file for customizing the image: %1</source>
        <translation>Tijdelijk bestand voor het aanpassen van de image kon niet worden aangemaakt: %1</translation>
    </message>
    <message>
        <source>Failed to open temporary file for customizing the image: %1</source>
        <translation>Tijdelijk bestand voor het aanpassen van de image kon niet worden geopend: %1</translation>
    </message>
    <message>
        <source>Error writing temporary file for customizing the image: %1</source>
        <translation>Fout bij het schrijven van het tijdelijke bestand voor het aanpassen van de image: %1</translation>
    </message>
    <message>
        <source>Failed to read back the customized image: %1</source>
        <translation>De aangepaste image kon niet worden teruggelezen: %1</translation>
    </message>
    <message>
        <source>DFU transfer failed: %1</source>
        <translation>DFU-overdracht mislukt: %1</translation>
    </message>
    <message>
        <source>Download corrupt. Hash does not match.&lt;br&gt;The data already sent to the board is incomplete: write the image again before booting it.</source>
        <translation>Download beschadigd. Hash komt niet overeen.&lt;br&gt;De al naar het bord gestuurde gegevens zijn onvolledig: schrijf de image opnieuw voordat u ervan opstart.</translation>
    </message>
    <message>
        <source>Customizing image...</source>
        <translation>Image aanpassen...</translation>
    </message>
    <message>
        <source>Failed to reopen image for customization: %1</source>
        <translation>Image kon niet opnieuw worden geopend om aan te passen: %1</translation>
    </message>
    <message>
        <source>Switching the board to USB mass storage mode...</source>
        <translation>Bord naar USB-massaopslagmodus schakelen...</translation>
    </message>
    <message>
        <source>The board switched to USB mass storage mode, but no disk appeared within %1 seconds.&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>Het bord is naar USB-massaopslagmodus geschakeld, maar binnen %1 seconden verscheen er geen schijf.&lt;br&gt;&lt;br&gt;Schakel het bord uit, zet de opstartschakelaars weer op DFU-modus, schakel de stroom weer in en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Writing image to the board over USB mass storage...</source>
        <translation>Image via USB-massaopslag naar het bord schrijven...</translation>
    </message>
</context>
<context>
    <name>DfuWorkDirectory</name>
    <message>
        <source>could not be created</source>
        <translation>kon niet worden aangemaakt</translation>
    </message>
    <message>
        <source>is not writable</source>
        <translation>is niet beschrijfbaar</translation>
    </message>
    <message>
        <source>is RAM-backed</source>
        <translation>staat in het werkgeheugen</translation>
    </message>
    <message>
        <source>Could not find a usable temporary directory to extract the image.&lt;br&gt;Tried: %1&lt;br&gt;This is a permissions problem, not a disk space problem.</source>
        <translation>Geen bruikbare tijdelijke map gevonden om de image uit te pakken.&lt;br&gt;Geprobeerd: %1&lt;br&gt;Dit is een rechtenprobleem, geen schijfruimteprobleem.</translation>
    </message>
    <message>
        <source>Not enough disk space to customize the image.&lt;br&gt;About %1 MB of free space is needed, but only %2 MB is available.&lt;br&gt;Free up disk space, or write the image without customization.</source>
        <translation>Onvoldoende schijfruimte om de image aan te passen.&lt;br&gt;Ongeveer %1 MB vrije ruimte is nodig, maar slechts %2 MB is beschikbaar.&lt;br&gt;Maak ruimte vrij of schrijf de image zonder aanpassingen.</translation>
    </message>
</context>
<context>
    <name>DfuWrapper</name>
    <message>
        <source>Failed to initialize libusb: %1</source>
        <translation>libusb kon niet worden geïnitialiseerd: %1</translation>
    </message>
    <message>
        <source>DFU not initialized</source>
        <translation>DFU niet geïnitialiseerd</translation>
    </message>
    <message>
        <source>Device search cancelled by user</source>
        <translation>Zoeken naar apparaat geannuleerd door de gebruiker</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>Geen DFU-apparaat gevonden (VID:0x%1 PID:0x%2 alt:%3) na %4 pogingen</translation>
    </message>
    <message>
        <source>Failed to open DFU device: %1</source>
        <translation>DFU-apparaat kon niet worden geopend: %1</translation>
    </message>
    <message>
        <source>Found DFU device: %1:%2 alt:%3</source>
        <translation>DFU-apparaat gevonden: %1:%2 alt:%3</translation>
    </message>
    <message>
        <source>No DFU device</source>
        <translation>Geen DFU-apparaat</translation>
    </message>
    <message>
        <source>Cannot claim interface: %1</source>
        <translation>Interface kan niet worden geclaimd: %1</translation>
    </message>
    <message>
        <source>Cannot set alternate interface: %1</source>
        <translation>Alternatieve interface kan niet worden ingesteld: %1</translation>
    </message>
    <message>
        <source>Error getting DFU status: %1</source>
        <translation>Fout bij het opvragen van de DFU-status: %1</translation>
    </message>
    <message>
        <source>Failed to load file: %1</source>
        <translation>Bestand kon niet worden geladen: %1</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>%1 downloaden...</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Download mislukt: %1</translation>
    </message>
    <message>
        <source>Image size is not known, cannot transfer</source>
        <translation>Grootte van de image onbekend, overdracht niet mogelijk</translation>
    </message>
    <message>
        <source>Streaming %1 MB to device (this may take several minutes)...</source>
        <translation>%1 MB naar het apparaat streamen (dit kan enkele minuten duren)...</translation>
    </message>
    <message>
        <source>Transfer has not been started</source>
        <translation>De overdracht is niet gestart</translation>
    </message>
    <message>
        <source>Transfer overran the declared image size of %1 bytes</source>
        <translation>De overdracht overschreed de opgegeven imagegrootte van %1 bytes</translation>
    </message>
    <message>
        <source>Failed to open file: %1</source>
        <translation>Bestand kon niet worden geopend: %1</translation>
    </message>
    <message>
        <source>Image file is empty, cannot transfer</source>
        <translation>Imagebestand is leeg, overdracht niet mogelijk</translation>
    </message>
    <message>
        <source>File read error during streaming</source>
        <translation>Leesfout in het bestand tijdens het streamen</translation>
    </message>
    <message>
        <source>Transfer cancelled by user</source>
        <translation>Overdracht geannuleerd door de gebruiker</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>Downloadfout: %1</translation>
    </message>
    <message>
        <source>DFU device error: state=%1 status=%2</source>
        <translation>DFU-apparaatfout: toestand=%1 status=%2</translation>
    </message>
    <message>
        <source>Device had a stale DFU session, restarting transfer from the beginning...</source>
        <translation>Het apparaat had een verouderde DFU-sessie, de overdracht begint opnieuw...</translation>
    </message>
    <message>
        <source>Transferred %1 / %2 MB...</source>
        <translation>%1 / %2 MB overgedragen...</translation>
    </message>
    <message>
        <source>Status poll error: %1</source>
        <translation>Fout bij het opvragen van de status: %1</translation>
    </message>
    <message>
        <source>Device disconnected unexpectedly during manifest phase</source>
        <translation>Apparaat onverwacht losgekoppeld tijdens de manifestfase</translation>
    </message>
    <message>
        <source>DFU error in manifest phase: status=%1</source>
        <translation>DFU-fout in de manifestfase: status=%1</translation>
    </message>
    <message>
        <source>Device stayed in state %1 for more than %2 seconds</source>
        <translation>Het apparaat bleef langer dan %2 seconden in toestand %1</translation>
    </message>
    <message>
        <source>Transfer incomplete: sent %1 of %2 bytes</source>
        <translation>Overdracht onvolledig: %1 van %2 bytes verstuurd</translation>
    </message>
    <message>
        <source>Waiting for device to complete writing...</source>
        <translation>Wachten tot het apparaat klaar is met schrijven...</translation>
    </message>
    <message>
        <source>Triggering eMMC boot partition write...</source>
        <translation>Schrijven naar de eMMC-opstartpartitie starten...</translation>
    </message>
    <message>
        <source>File is empty, nothing to send: %1</source>
        <translation>Bestand is leeg, niets te versturen: %1</translation>
    </message>
    <message>
        <source>More than one DFU device offers %1 (at USB %2 and %3); connect only the board to flash</source>
        <translation>Meer dan één DFU-apparaat biedt %1 aan (op USB %2 en %3); sluit alleen het te flashen bord aan</translation>
    </message>
    <message>
        <source>the board reported status %1 (%2) in state %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 after all %2 blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at block %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadExtractThread</name>
    <message>
        <source>Error extracting archive: %1</source>
        <translation>Fout bij het uitpakken van het archief: %1</translation>
    </message>
    <message>
        <source>Error mounting FAT32 partition</source>
        <translation>Fout bij het aankoppelen van de FAT32-partitie</translation>
    </message>
    <message>
        <source>Operating system did not mount FAT32 partition</source>
        <translation>Het besturingssysteem heeft de FAT32-partitie niet aangekoppeld</translation>
    </message>
    <message>
        <source>Error changing to directory &apos;%1&apos;</source>
        <translation>Fout bij het wisselen naar map &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Not enough space in the temporary directory for the 7-Zip archive</source>
        <translation>Onvoldoende ruimte in de tijdelijke map voor het 7-Zip-archief</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Download corrupt. Hash does not match</source>
        <translation>Download beschadigd. Hash komt niet overeen</translation>
    </message>
    <message>
        <source>Error downloading: %1</source>
        <translation>Fout bij het downloaden: %1</translation>
    </message>
    <message>
        <source>starting download</source>
        <translation>download starten</translation>
    </message>
    <message>
        <source>unmounting drive</source>
        <translation>station ontkoppelen</translation>
    </message>
    <message>
        <source>opening drive</source>
        <translation>station openen</translation>
    </message>
    <message>
        <source>Cannot open storage device &apos;%1&apos;.</source>
        <translation>Kan opslagapparaat &apos;%1&apos; niet openen.</translation>
    </message>
    <message>
        <source>discarding existing data on drive</source>
        <translation>bestaande gegevens op het station verwijderen</translation>
    </message>
    <message>
        <source>zeroing out first and last MB of drive</source>
        <translation>eerste en laatste MB van het station op nul zetten</translation>
    </message>
    <message>
        <source>Write error while zero&apos;ing out MBR</source>
        <translation>Schrijffout bij het op nul zetten van de MBR</translation>
    </message>
    <message>
        <source>Write error while trying to zero out last part of card.&lt;br&gt;Card could be advertising wrong capacity (possible counterfeit).</source>
        <translation>Schrijffout bij het op nul zetten van het laatste deel van de kaart.&lt;br&gt;De kaart meldt mogelijk een verkeerde capaciteit (mogelijk namaak).</translation>
    </message>
    <message>
        <source>Error writing file to disk</source>
        <translation>Fout bij het schrijven van het bestand naar de schijf</translation>
    </message>
    <message>
        <source>Error writing to storage (while flushing)</source>
        <translation>Fout bij het schrijven naar de opslag (bij het leegmaken van de buffer)</translation>
    </message>
    <message>
        <source>Error writing to storage (while fsync)</source>
        <translation>Fout bij het schrijven naar de opslag (tijdens fsync)</translation>
    </message>
    <message>
        <source>Error writing first block (partition table)</source>
        <translation>Fout bij het schrijven van het eerste blok (partitietabel)</translation>
    </message>
    <message>
        <source>Customizing image</source>
        <translation>Image aanpassen</translation>
    </message>
    <message>
        <source>Error reading from storage.&lt;br&gt;SD card may be broken.</source>
        <translation>Fout bij het lezen van de opslag.&lt;br&gt;De SD-kaart is mogelijk defect.</translation>
    </message>
    <message>
        <source>Verifying write failed. Contents of SD card is different from what was written to it.</source>
        <translation>Controle van het schrijven mislukt. De inhoud van de SD-kaart wijkt af van wat erop is geschreven.</translation>
    </message>
    <message>
        <source>The storage device &apos;%1&apos; is still in use: a file system on it is mounted or another program has it open. Close what uses it and try again.</source>
        <translation>Het opslagapparaat &apos;%1&apos; is nog in gebruik: er is een bestandssysteem op aangekoppeld of een ander programma heeft het open. Sluit wat het gebruikt en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Not enough memory to customize the image</source>
        <translation>Onvoldoende geheugen om de image aan te passen</translation>
    </message>
    <message>
        <source>Customizing the image failed</source>
        <translation>Het aanpassen van de image is mislukt</translation>
    </message>
</context>
<context>
    <name>DriveDelegate</name>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Mounted as %1</source>
        <translation>Gekoppeld als %1</translation>
    </message>
    <message>
        <source>[WRITE PROTECTED]</source>
        <translation>[SCHRIJFBEVEILIGD]</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>SYSTEEM</translation>
    </message>
</context>
<context>
    <name>DriveFormatThread</name>
    <message>
        <source>Error formatting (through udisks2)</source>
        <translation>Fout bij het formatteren (via udisks2)</translation>
    </message>
    <message>
        <source>Partitioning did not create expected FAT partition %1</source>
        <translation>Het partitioneren heeft de verwachte FAT-partitie %1 niet aangemaakt</translation>
    </message>
    <message>
        <source>Error starting sfdisk</source>
        <translation>Fout bij het starten van sfdisk</translation>
    </message>
    <message>
        <source>Error partitioning: %1</source>
        <translation>Fout bij het partitioneren: %1</translation>
    </message>
    <message>
        <source>Error starting mkfs.fat</source>
        <translation>Fout bij het starten van mkfs.fat</translation>
    </message>
    <message>
        <source>Error running mkfs.fat: %1</source>
        <translation>Fout bij het uitvoeren van mkfs.fat: %1</translation>
    </message>
</context>
<context>
    <name>Drivelist</name>
    <message>
        <source>Internal SD card reader</source>
        <translation>Interne SD-kaartlezer</translation>
    </message>
</context>
<context>
    <name>GeneralOptionsPage</name>
    <message>
        <source>Set hostname:</source>
        <translation>Hostnaam instellen:</translation>
    </message>
    <message>
        <source>Set username and password</source>
        <translation>Gebruikersnaam en wachtwoord instellen</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password is required!</source>
        <translation>Wachtwoord is verplicht!</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Configure wireless LAN</source>
        <translation>Draadloos netwerk instellen</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Wireless LAN password</source>
        <translation>Wachtwoord draadloos netwerk</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Wachtwoord tonen</translation>
    </message>
    <message>
        <source>Hidden SSID</source>
        <translation>Verborgen SSID</translation>
    </message>
    <message>
        <source>Wireless LAN country:</source>
        <translation>Land draadloos netwerk:</translation>
    </message>
    <message>
        <source>Set locale settings</source>
        <translation>Landinstellingen instellen</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Tijdzone:</translation>
    </message>
    <message>
        <source>Keyboard layout:</source>
        <translation>Toetsenbordindeling:</translation>
    </message>
    <message>
        <source>Set Disk Encryption (Cryptsetup)</source>
        <translation>Schijfversleuteling instellen (Cryptsetup)</translation>
    </message>
    <message>
        <source>Disk Password:</source>
        <translation>Schijfwachtwoord:</translation>
    </message>
    <message>
        <source>Write sdcard&apos;s image to eMMC on first boot</source>
        <translation>Bij de eerste start de SD-kaartimage naar eMMC schrijven</translation>
    </message>
    <message>
        <source>The SSID must be 1 to 32 bytes long, without line breaks or other control characters.</source>
        <translation>De SSID moet 1 tot 32 bytes lang zijn, zonder regeleinden of andere stuurtekens.</translation>
    </message>
    <message>
        <source>The saved key belongs to the previous SSID: enter the password again.</source>
        <translation>De opgeslagen sleutel hoort bij de vorige SSID: voer het wachtwoord opnieuw in.</translation>
    </message>
</context>
<context>
    <name>ImPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>ImageFileDialog</name>
    <message>
        <source>Select image</source>
        <translation>Kies image</translation>
    </message>
</context>
<context>
    <name>JobButtons</name>
    <message>
        <source>CANCEL WRITE</source>
        <translation>SCHRIJVEN ANNULEREN</translation>
    </message>
    <message>
        <source>CANCEL VERIFY</source>
        <translation>CONTROLE ANNULEREN</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
</context>
<context>
    <name>JobPreparation</name>
    <message>
        <source>Authentication failed or was cancelled.&lt;br&gt;DFU operation requires elevated privileges to access the USB device.</source>
        <translation>Authenticatie mislukt of geannuleerd.&lt;br&gt;De DFU-bewerking heeft verhoogde rechten nodig om het USB-apparaat te benaderen.</translation>
    </message>
    <message>
        <source>Storage capacity is not large enough.&lt;br&gt;Needs to be at least %1.</source>
        <translation>De opslagcapaciteit is niet groot genoeg.&lt;br&gt;Er is minstens %1 nodig.</translation>
    </message>
    <message>
        <source>Input file is not a valid disk image.&lt;br&gt;File size %1 bytes is not a multiple of 512 bytes.</source>
        <translation>Het bestand is geen geldig schijfimage.&lt;br&gt;De grootte van %1 bytes is geen veelvoud van 512 bytes.</translation>
    </message>
    <message>
        <source>Image found in cache, skipping download</source>
        <translation>Image gevonden in de cache, download overgeslagen</translation>
    </message>
</context>
<context>
    <name>JobFollower</name>
    <message>
        <source>Downloading and writing image</source>
        <translation>Image downloaden en schrijven</translation>
    </message>
</context>
<context>
    <name>JobOptionsPage</name>
    <message>
        <source>Play sound when finished</source>
        <translation>Geluid afspelen na afloop</translation>
    </message>
    <message>
        <source>Eject media when finished</source>
        <translation>Medium uitwerpen na afloop</translation>
    </message>
    <message>
        <source>Serial Port </source>
        <translation>Seriële poort </translation>
    </message>
    <message>
        <source>Reload the serial ports</source>
        <translation>Seriële poorten opnieuw inlezen</translation>
    </message>
    <message>
        <source>Ethernet </source>
        <translation>Ethernet </translation>
    </message>
</context>
<context>
    <name>LanguageBar</name>
    <message>
        <source>Language: </source>
        <translation>Taal: </translation>
    </message>
    <message>
        <source>Keyboard: </source>
        <translation>Toetsenbord: </translation>
    </message>
</context>
<context>
    <name>LocalFileExtractThread</name>
    <message>
        <source>opening image file</source>
        <translation>imagebestand openen</translation>
    </message>
    <message>
        <source>Error opening image file &apos;%1&apos;: %2</source>
        <translation>Fout bij het openen van het imagebestand &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>MsgPopup</name>
    <message>
        <source>NO</source>
        <translation>NEE</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>DOORGAAN</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>AFSLUITEN</translation>
    </message>
</context>
<context>
    <name>NetworkBootImageSink</name>
    <message>
        <source>Error writing file to disk</source>
        <translation>Fout bij het schrijven van het bestand naar de schijf</translation>
    </message>
</context>
<context>
    <name>OptionsPopup</name>
    <message>
        <source>OS Customization</source>
        <translation>OS-aanpassing</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Diensten</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>OPSLAAN</translation>
    </message>
</context>
<context>
    <name>OsDelegate</name>
    <message>
        <source>Website of %1</source>
        <translation>Website van %1</translation>
    </message>
    <message>
        <source>Released: %1</source>
        <translation>Uitgebracht: %1</translation>
    </message>
    <message>
        <source>Cached on your computer</source>
        <translation>In de cache op uw computer</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Lokaal bestand</translation>
    </message>
    <message>
        <source>Online - %1 download</source>
        <translation>Online - %1 download</translation>
    </message>
</context>
<context>
    <name>OsPopup</name>
    <message>
        <source>Operating System</source>
        <translation>Besturingssysteem</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Go back to main menu</source>
        <translation>Terug naar hoofdmenu</translation>
    </message>
</context>
<context>
    <name>PolkitAction</name>
    <message>
        <source>Serve a board&apos;s boot files over the network</source>
        <translation>De opstartbestanden van een bord via het netwerk aanbieden</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to configure the Ethernet port towards the board and to serve its boot files and image over DHCP and TFTP while the board is flashed</source>
        <translation>Q5 Orlith Imager heeft beheerdersrechten nodig om de ethernetpoort naar het bord in te stellen en de opstartbestanden en de image via DHCP en TFTP aan te bieden terwijl het bord wordt geflasht</translation>
    </message>
    <message>
        <source>Give users access to boards in USB flashing mode</source>
        <translation>Gebruikers toegang geven tot borden in de USB-flashmodus</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to install a udev rule (/etc/udev/rules.d/60-q5-orl-imager-dfu.rules) that lets you flash AM62x boards connected over USB</source>
        <translation>Q5 Orlith Imager heeft beheerdersrechten nodig om een udev-regel (/etc/udev/rules.d/60-q5-orl-imager-dfu.rules) te installeren waarmee u via USB aangesloten AM62x-borden kunt flashen</translation>
    </message>
</context>
<context>
    <name>ProgressDisplay</name>
    <message>
        <source>Starting DFU operation...</source>
        <translation>DFU-bewerking starten...</translation>
    </message>
    <message>
        <source>Preparing to write...</source>
        <translation>Schrijven voorbereiden...</translation>
    </message>
    <message>
        <source>Waiting for authentication to access USB device...</source>
        <translation>Wachten op toestemming voor toegang tot het USB-apparaat...</translation>
    </message>
    <message>
        <source>Downloading... %1%</source>
        <translation>Downloaden... %1%</translation>
    </message>
    <message>
        <source>Preparing image... %1%</source>
        <translation>Image voorbereiden... %1%</translation>
    </message>
    <message>
        <source>Writing... %1%</source>
        <translation>Schrijven... %1%</translation>
    </message>
    <message>
        <source>Sending... %1%</source>
        <translation>Verzenden... %1%</translation>
    </message>
    <message>
        <source>Verifying... %1%</source>
        <translation>Controleren... %1%</translation>
    </message>
    <message>
        <source>Preparing to write... (%1)</source>
        <translation>Schrijven voorbereiden... (%1)</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>Afronden...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annuleren...</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ServicesOptionsPage</name>
    <message>
        <source>Enable SSH</source>
        <translation>SSH inschakelen</translation>
    </message>
    <message>
        <source>Use password authentication</source>
        <translation>Wachtwoordauthenticatie gebruiken</translation>
    </message>
    <message>
        <source>Allow public-key authentication only</source>
        <translation>Alleen authenticatie met openbare sleutel toestaan</translation>
    </message>
    <message>
        <source>Set authorized_keys for &apos;%1&apos;:</source>
        <translation>authorized_keys voor &apos;%1&apos; instellen:</translation>
    </message>
    <message>
        <source>SSH public key %1</source>
        <translation>Openbare SSH-sleutel %1</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>Sleutel verwijderen</translation>
    </message>
    <message>
        <source>Delete Key %1</source>
        <translation>Sleutel %1 verwijderen</translation>
    </message>
    <message>
        <source>Add SSH Key</source>
        <translation>SSH-sleutel toevoegen</translation>
    </message>
    <message>
        <source>RUN SSH-KEYGEN</source>
        <translation>SSH-KEYGEN UITVOEREN</translation>
    </message>
    <message>
        <source>Enable VNC</source>
        <translation>VNC inschakelen</translation>
    </message>
    <message>
        <source>VNC Password is required!</source>
        <translation>VNC-wachtwoord is verplicht!</translation>
    </message>
    <message>
        <source>VNC Password:</source>
        <translation>VNC-wachtwoord:</translation>
    </message>
    <message>
        <source>Gadgets</source>
        <translation>Gadgets</translation>
    </message>
    <message>
        <source>Enable Storage Gadget</source>
        <translation>Opslaggadget inschakelen</translation>
    </message>
    <message>
        <source>Enable Ethernet Gadget</source>
        <translation>Ethernetgadget inschakelen</translation>
    </message>
    <message>
        <source>Enable Serial Gadgets</source>
        <translation>Seriële gadgets inschakelen</translation>
    </message>
</context>
<context>
    <name>StoragePopup</name>
    <message>
        <source>Storage</source>
        <translation>Opslag</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>DFU-modus (eMMC)</translation>
    </message>
    <message>
        <source>Program the device via USB DFU (Device Firmware Update)</source>
        <translation>Het apparaat programmeren via USB DFU (Device Firmware Update)</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>Netwerkboot</translation>
    </message>
    <message>
        <source>Writes the image to the card&apos;s internal eMMC memory over the network</source>
        <translation>Schrijft het image via het netwerk naar het interne eMMC-geheugen van het bord</translation>
    </message>
    <message>
        <source>No storage devices found</source>
        <translation>Geen opslagapparaten gevonden</translation>
    </message>
    <message>
        <source>Exclude System Drives</source>
        <translation>Systeemschijven uitsluiten</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Transfer cancelled</source>
        <translation>Overdracht geannuleerd</translation>
    </message>
    <message>
        <source>Cannot find serial port!</source>
        <translation>Seriële poort niet gevonden!</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Kan bestand niet openen: %1</translation>
    </message>
    <message>
        <source>Unable to open port: %1</source>
        <translation>Kan poort niet openen: %1</translation>
    </message>
    <message>
        <source>Status timeout</source>
        <translation>Time-out bij de status</translation>
    </message>
    <message>
        <source>Block %1 was refused %2 times</source>
        <translation>Blok %1 is %2 keer geweigerd</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Time-out</translation>
    </message>
    <message>
        <source>Incorrect start of XMODEM transmission (0x%1)</source>
        <translation>Onjuist begin van de XMODEM-overdracht (0x%1)</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>Kan bestand niet lezen: %1</translation>
    </message>
</context>
<context>
    <name>WriteInPlaceThread</name>
    <message>
        <source>Process cancelled by user. Please power cycle the board before retrying!</source>
        <translation>Proces geannuleerd door de gebruiker. Schakel het bord uit en weer in voordat u het opnieuw probeert!</translation>
    </message>
    <message>
        <source>Uniflash not supported for this board. This error indicates corrupted json configuration!</source>
        <translation>Uniflash wordt voor dit bord niet ondersteund. Deze fout wijst op een beschadigde JSON-configuratie!</translation>
    </message>
    <message>
        <source>Failed downloading boot files!</source>
        <translation>Downloaden van de opstartbestanden mislukt!</translation>
    </message>
    <message>
        <source>Downloading boot files</source>
        <translation>Opstartbestanden downloaden</translation>
    </message>
    <message>
        <source>Timeout while downloading boot files!</source>
        <translation>Time-out bij het downloaden van de opstartbestanden!</translation>
    </message>
    <message>
        <source>Error comm start with netfeeder server</source>
        <translation>Fout bij het starten van de communicatie met de netfeeder-server</translation>
    </message>
    <message>
        <source>Netfeeder binary not found. Probably package corrupted!</source>
        <translation>netfeeder-programma niet gevonden. Het pakket is waarschijnlijk beschadigd!</translation>
    </message>
    <message>
        <source>Downloading image</source>
        <translation>Image downloaden</translation>
    </message>
    <message>
        <source>Download extract failed!</source>
        <translation>Downloaden en uitpakken mislukt!</translation>
    </message>
    <message>
        <source>The board is awaiting to boot</source>
        <translation>Het bord wacht om op te starten</translation>
    </message>
    <message>
        <source>Error connecting Netfeeder server</source>
        <translation>Fout bij het verbinden met de netfeeder-server</translation>
    </message>
    <message>
        <source>Error starting communication with board</source>
        <translation>Fout bij het starten van de communicatie met het bord</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Time-out</translation>
    </message>
    <message>
        <source>Error sending file with XMODEM: </source>
        <translation>Fout bij het versturen van het bestand met XMODEM: </translation>
    </message>
    <message>
        <source>TFTP server failed to send image file!</source>
        <translation>De TFTP-server kon het imagebestand niet versturen!</translation>
    </message>
    <message>
        <source>The image is too large for network boot: the board loads it in ten parts of less than 4 GiB each, so it takes at most %1 bytes (40 GiB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: %1 has a default route, so it looks like a network rather than a cable to the board. Everybody on it can ask for the boot files and the image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: another DHCP server (%1) answers on the board&apos;s interface; the board may take its address from there.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Q5 Orlith Image Writer %1</source>
        <translation>Q5 Orlith Image Writer %1</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager</source>
        <translation>Q5 Orlith Imager</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>CHOOSE DEVICE</source>
        <translation>KIES BORD</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Besturingssysteem</translation>
    </message>
    <message>
        <source>CHOOSE OS</source>
        <translation>KIES OS</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Opslag</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>DFU-modus (eMMC)</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>Netwerkboot</translation>
    </message>
    <message>
        <source>CHOOSE STORAGE</source>
        <translation>KIES OPSLAG</translation>
    </message>
    <message>
        <source>Using custom repository: %1</source>
        <translation>Eigen repository: %1</translation>
    </message>
    <message>
        <source>Network not ready yet</source>
        <translation>Netwerk nog niet gereed</translation>
    </message>
    <message>
        <source>Keyboard navigation: &lt;tab&gt; navigate to next button &lt;space&gt; press button/select item &lt;arrow up/down&gt; go up/down in lists</source>
        <translation>Toetsenbordbediening: &lt;tab&gt; naar volgende knop &lt;spatie&gt; knop indrukken/item kiezen &lt;pijl omhoog/omlaag&gt; omhoog/omlaag in lijsten</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Weet u zeker dat u wilt afsluiten?</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager is still busy.&lt;br&gt;Are you sure you want to quit?</source>
        <translation>Q5 Orlith Imager is nog bezig.&lt;br&gt;Weet u zeker dat u wilt afsluiten?</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Update beschikbaar</translation>
    </message>
    <message>
        <source>There is a newer version of Imager available.&lt;br&gt;Would you like to visit the website to download it?</source>
        <translation>Er is een nieuwere versie van Imager beschikbaar.&lt;br&gt;Wilt u de website bezoeken om deze te downloaden?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Connect an USB stick containing images first.&lt;br&gt;The images must be located in the root folder of the USB stick.</source>
        <translation>Sluit eerst een USB-stick met images aan.&lt;br&gt;De images moeten in de hoofdmap van de USB-stick staan.</translation>
    </message>
    <message>
        <source>Boot Mode Switch</source>
        <translation>Opstartmodusschakelaars</translation>
    </message>
    <message>
        <source>Configure the boot mode switches for DFU Boot as shown in the image.</source>
        <translation>Zet de opstartmodusschakelaars op DFU-opstart zoals op de afbeelding.</translation>
    </message>
    <message>
        <source>SD card is write protected.&lt;br&gt;Push the lock switch on the left side of the card upwards, and try again.</source>
        <translation>De SD-kaart is schrijfbeveiligd.&lt;br&gt;Schuif het slotje aan de linkerkant van de kaart omhoog en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Image will be sent to device via DFU.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>Het image wordt via DFU naar het apparaat gestuurd.&lt;br&gt;Weet u zeker dat u wilt doorgaan?</translation>
    </message>
    <message>
        <source>All existing data on &apos;%1&apos; will be erased.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>Alle gegevens op &apos;%1&apos; worden gewist.&lt;br&gt;Weet u zeker dat u wilt doorgaan?</translation>
    </message>
    <message>
        <source>No storage device selected.&lt;br&gt;Please choose a storage device and try again.</source>
        <translation>Geen opslagapparaat gekozen.&lt;br&gt;Kies een opslagapparaat en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Write Successful</source>
        <translation>Schrijven geslaagd</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been erased&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; is gewist&lt;br&gt;&lt;br&gt;U kunt de SD-kaart nu uit de lezer halen</translation>
    </message>
    <message>
        <source>DFU programming completed successfully!&lt;br&gt;&lt;br&gt;After powering off the card, set the boot mode switches to eMMC Boot as shown in the image. Upon restoring power, the system will boot automatically.</source>
        <translation>DFU-programmering voltooid!&lt;br&gt;&lt;br&gt;Zet na het uitschakelen van het bord de opstartmodusschakelaars op eMMC-opstart zoals op de afbeelding. Zodra de stroom terug is, start het systeem vanzelf.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;The process is complete. You can connect to the board via the serial port.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; is geschreven naar &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;Het proces is voltooid. U kunt via de seriële poort verbinding maken met het bord.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader. With the board powered off, insert the SD card and set the boot mode switches to SD Boot as shown in the image. Upon restoring power, the system will boot from the SD card.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; is geschreven naar &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;U kunt de SD-kaart nu uit de lezer halen. Plaats de SD-kaart met het bord uitgeschakeld en zet de opstartmodusschakelaars op SD-opstart zoals op de afbeelding. Zodra de stroom terug is, start het systeem vanaf de SD-kaart.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; is geschreven naar &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;U kunt de SD-kaart nu uit de lezer halen</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Format card as FAT32</source>
        <translation>Kaart formatteren als FAT32</translation>
    </message>
    <message>
        <source>Use custom</source>
        <translation>Eigen image</translation>
    </message>
    <message>
        <source>Select a custom .img from your computer</source>
        <translation>Kies een eigen .img-bestand op uw computer</translation>
    </message>
    <message>
        <source>q5-orl-imager: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); use --cli to write an image from the command line</source>
        <translation>q5-orl-imager: geen beeldscherm om het venster op te openen (DISPLAY noch WAYLAND_DISPLAY is ingesteld); gebruik --cli om een image vanaf de opdrachtregel te schrijven</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Aanbevolen)</translation>
    </message>
</context>
</TS>
