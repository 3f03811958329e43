<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl">
<context>
    <name>BoardEnvironment</name>
    <message>
        <source>IP: %1</source>
        <translation>IP: %1</translation>
    </message>
    <message>
        <source>Error synchronizing time. Trying again in 3 seconds</source>
        <translation>Napaka pri usklajevanju časa. Nov poskus čez 3 sekunde</translation>
    </message>
    <message>
        <source>STP is enabled on your Ethernet switch. Getting IP will take long time.</source>
        <translation>Na stikalu Ethernet je vklopljen STP. Pridobivanje naslova IP bo trajalo dolgo.</translation>
    </message>
</context>
<context>
    <name>BoardPopup</name>
    <message>
        <source>Board</source>
        <translation>Plošča</translation>
    </message>
</context>
<context>
    <name>DfuThread</name>
    <message>
        <source>Cancelled</source>
        <translation>Preklicano</translation>
    </message>
    <message>
        <source>Initializing DFU...</source>
        <translation>Inicializacija DFU...</translation>
    </message>
    <message>
        <source>DFU mode requires an image URL</source>
        <translation>Način DFU potrebuje URL slike</translation>
    </message>
    <message>
        <source>Sending image to device (this may take several minutes)...</source>
        <translation>Pošiljanje slike v napravo (to lahko traja nekaj minut)...</translation>
    </message>
    <message>
        <source>Reading image from cache/local file (no download needed)...</source>
        <translation>Branje slike iz predpomnilnika ali krajevne datoteke (prenos ni potreben)...</translation>
    </message>
    <message>
        <source>DFU transfer failed at the end of the image: %1</source>
        <translation>Prenos DFU ni uspel na koncu slike: %1</translation>
    </message>
    <message>
        <source>Downloading image...</source>
        <translation>Prenašanje slike...</translation>
    </message>
    <message>
        <source>Image not found: %1</source>
        <translation>Slike ni mogoče najti: %1</translation>
    </message>
    <message>
        <source>Fetching bootloader files...</source>
        <translation>Pridobivanje datotek zagonskega nalagalnika...</translation>
    </message>
    <message>
        <source>Sending bootloader files...</source>
        <translation>Pošiljanje datotek zagonskega nalagalnika...</translation>
    </message>
    <message>
        <source>Waiting for device to enter DFU mode...</source>
        <translation>Čakanje, da naprava preide v način DFU...</translation>
    </message>
    <message>
        <source>Sending %1...</source>
        <translation>Pošiljanje %1...</translation>
    </message>
    <message>
        <source>%1 sent</source>
        <translation>%1 poslan</translation>
    </message>
    <message>
        <source>Waiting for device to reconnect...</source>
        <translation>Čakanje na ponovno povezavo naprave...</translation>
    </message>
    <message>
        <source>DFU transfer failed (%1), retrying...</source>
        <translation>Prenos DFU ni uspel (%1), ponovni poskus...</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>Prenos DFU ni uspel med pošiljanjem %1: %2&lt;br&gt;&lt;br&gt;Izklopite ploščo, stikala za zagon ponovno nastavite na način DFU, vklopite napajanje in poskusite znova.</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;%3</source>
        <translation>Prenos DFU ni uspel med pošiljanjem %1: %2&lt;br&gt;&lt;br&gt;%3</translation>
    </message>
    <message>
        <source>Device is writing to eMMC (do not power off)...</source>
        <translation>Naprava piše na eMMC (ne izklapljajte)...</translation>
    </message>
    <message>
        <source>The image was written, but the board did not leave USB mass storage mode after it was ejected, so the boot binaries may not have been updated.&lt;br&gt;Power off the board, set the boot switches to DFU mode again and retry.</source>
        <translation>Slika je zapisana, vendar plošča po izvrženju ni zapustila načina masovnega pomnilnika USB, zato zagonske datoteke morda niso posodobljene.&lt;br&gt;Izklopite ploščo, stikala za zagon ponovno nastavite na način DFU in poskusite znova.</translation>
    </message>
    <message>
        <source>The device is still writing to eMMC %1 minutes after the transfer finished.&lt;br&gt;Do NOT power off the board yet: check the serial console and wait until write activity stops.</source>
        <translation>Naprava še vedno piše na eMMC %1 minut po koncu prenosa.&lt;br&gt;Plošče še NE izklapljajte: preverite serijsko konzolo in počakajte, da se pisanje ustavi.</translation>
    </message>
    <message>
        <source>Image written to eMMC successfully! Power off the board and switch the boot mode to eMMC.</source>
        <translation>Slika je uspešno zapisana na eMMC! Izklopite ploščo in preklopite način zagona na eMMC.</translation>
    </message>
    <message>
        <source>Sending image: %1 / %2 MB (%3%)</source>
        <translation>Pošiljanje slike: %1 / %2 MB (%3%)</translation>
    </message>
    <message>
        <source>Failed to create temp file for %1</source>
        <translation>Začasne datoteke za %1 ni bilo mogoče ustvariti</translation>
    </message>
    <message>
        <source>Failed to download bootloader file: %1</source>
        <translation>Datoteke zagonskega nalagalnika ni bilo mogoče prenesti: %1</translation>
    </message>
    <message>
        <source>Fetching bootloader list...</source>
        <translation>Pridobivanje seznama zagonskih nalagalnikov...</translation>
    </message>
    <message>
        <source>Failed to fetch bootloader list and no fallback hashes available. Check your network connection and try again.</source>
        <translation>Seznama zagonskih nalagalnikov ni bilo mogoče pridobiti, nadomestnih zgoščenih vrednosti pa ni. Preverite omrežno povezavo in poskusite znova.</translation>
    </message>
    <message>
        <source>Failed to create temporary file for DFU image</source>
        <translation>Začasne datoteke za sliko DFU ni bilo mogoče ustvariti</translation>
    </message>
    <message>
        <source>Failed to open temporary file for DFU image</source>
        <translation>Začasne datoteke slike DFU ni bilo mogoče odpreti</translation>
    </message>
    <message>
        <source>Failed to initialise USB: %1</source>
        <translation>USB-ja ni bilo mogoče inicializirati: %1</translation>
    </message>
    <message>
        <source>Failed to start the DFU transfer: %1</source>
        <translation>Prenosa DFU ni bilo mogoče začeti: %1</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>Naprave DFU ni bilo mogoče najti (VID:0x%1 PID:0x%2 alt:%3) po %4 poskusih</translation>
    </message>
    <message>
        <source>Cannot customize this image: no partition table found at its start.</source>
        <translation>Te slike ni mogoče prilagoditi: na začetku ni razpredelnice particij.</translation>
    </message>
    <message>
        <source>Cannot customize this image: its first partition ends at %1 MB, beyond the %2 MB that can be held back for customization.</source>
        <translation>Te slike ni mogoče prilagoditi: njena prva particija se konča pri %1 MB, za mejo %2 MB, ki jih je mogoče zadržati za prilagoditev.</translation>
    </message>
    <message>
        <source>Failed to create temporary file for customizing the image: %1</source>
        <translation>Začasne datoteke za prilagoditev slike ni bilo mogoče ustvariti: %1</translation>
    </message>
    <message>
        <source>Failed to open temporary file for customizing the image: %1</source>
        <translation>Začasne datoteke za prilagoditev slike ni bilo mogoče odpreti: %1</translation>
    </message>
    <message>
        <source>Error writing temporary file for customizing the image: %1</source>
        <translation>Napaka pri pisanju začasne datoteke za prilagoditev slike: %1</translation>
    </message>
    <message>
        <source>Failed to read back the customized image: %1</source>
        <translation>Prilagojene slike ni bilo mogoče prebrati nazaj: %1</translation>
    </message>
    <message>
        <source>DFU transfer failed: %1</source>
        <translation>Prenos DFU ni uspel: %1</translation>
    </message>
    <message>
        <source>Download corrupt. Hash does not match.&lt;br&gt;The data already sent to the board is incomplete: write the image again before booting it.</source>
        <translation>Prenos je poškodovan. Zgoščena vrednost se ne ujema.&lt;br&gt;Podatki, ki so že poslani plošči, so nepopolni: pred zagonom sliko zapišite znova.</translation>
    </message>
    <message>
        <source>Customizing image...</source>
        <translation>Prilagajanje slike...</translation>
    </message>
    <message>
        <source>Failed to reopen image for customization: %1</source>
        <translation>Slike ni bilo mogoče znova odpreti za prilagoditev: %1</translation>
    </message>
    <message>
        <source>Switching the board to USB mass storage mode...</source>
        <translation>Preklop plošče v način masovnega pomnilnika USB...</translation>
    </message>
    <message>
        <source>The board switched to USB mass storage mode, but no disk appeared within %1 seconds.&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>Plošča je preklopila v način masovnega pomnilnika USB, vendar se v %1 sekundah ni pojavil noben disk.&lt;br&gt;&lt;br&gt;Izklopite ploščo, stikala za zagon ponovno nastavite na način DFU, vklopite napajanje in poskusite znova.</translation>
    </message>
    <message>
        <source>Writing image to the board over USB mass storage...</source>
        <translation>Zapisovanje slike na ploščo prek masovnega pomnilnika USB...</translation>
    </message>
</context>
<context>
    <name>DfuWorkDirectory</name>
    <message>
        <source>could not be created</source>
        <translation>ni bilo mogoče ustvariti</translation>
    </message>
    <message>
        <source>is not writable</source>
        <translation>ni zapisljiv</translation>
    </message>
    <message>
        <source>is RAM-backed</source>
        <translation>je v pomnilniku RAM</translation>
    </message>
    <message>
        <source>Could not find a usable temporary directory to extract the image.&lt;br&gt;Tried: %1&lt;br&gt;This is a permissions problem, not a disk space problem.</source>
        <translation>Ni uporabne začasne mape za razširjanje slike.&lt;br&gt;Preizkušeno: %1&lt;br&gt;To je težava z dovoljenji, ne s prostorom na disku.</translation>
    </message>
    <message>
        <source>Not enough disk space to customize the image.&lt;br&gt;About %1 MB of free space is needed, but only %2 MB is available.&lt;br&gt;Free up disk space, or write the image without customization.</source>
        <translation>Za prilagoditev slike ni dovolj prostora na disku.&lt;br&gt;Potrebnih je približno %1 MB, na voljo pa je le %2 MB.&lt;br&gt;Sprostite prostor ali zapišite sliko brez prilagoditev.</translation>
    </message>
</context>
<context>
    <name>DfuWrapper</name>
    <message>
        <source>Failed to initialize libusb: %1</source>
        <translation>Knjižnice libusb ni bilo mogoče inicializirati: %1</translation>
    </message>
    <message>
        <source>DFU not initialized</source>
        <translation>DFU ni inicializiran</translation>
    </message>
    <message>
        <source>Device search cancelled by user</source>
        <translation>Uporabnik je preklical iskanje naprave</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>Naprave DFU ni bilo mogoče najti (VID:0x%1 PID:0x%2 alt:%3) po %4 poskusih</translation>
    </message>
    <message>
        <source>Failed to open DFU device: %1</source>
        <translation>Naprave DFU ni bilo mogoče odpreti: %1</translation>
    </message>
    <message>
        <source>Found DFU device: %1:%2 alt:%3</source>
        <translation>Najdena naprava DFU: %1:%2 alt:%3</translation>
    </message>
    <message>
        <source>No DFU device</source>
        <translation>Ni naprave DFU</translation>
    </message>
    <message>
        <source>Cannot claim interface: %1</source>
        <translation>Vmesnika ni mogoče zasesti: %1</translation>
    </message>
    <message>
        <source>Cannot set alternate interface: %1</source>
        <translation>Nadomestnega vmesnika ni mogoče nastaviti: %1</translation>
    </message>
    <message>
        <source>Error getting DFU status: %1</source>
        <translation>Napaka pri pridobivanju stanja DFU: %1</translation>
    </message>
    <message>
        <source>Failed to load file: %1</source>
        <translation>Datoteke ni bilo mogoče naložiti: %1</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>Prenašanje %1...</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Prenos ni uspel: %1</translation>
    </message>
    <message>
        <source>Image size is not known, cannot transfer</source>
        <translation>Velikost slike ni znana, prenos ni mogoč</translation>
    </message>
    <message>
        <source>Streaming %1 MB to device (this may take several minutes)...</source>
        <translation>Pretakanje %1 MB v napravo (to lahko traja nekaj minut)...</translation>
    </message>
    <message>
        <source>Transfer has not been started</source>
        <translation>Prenos se ni začel</translation>
    </message>
    <message>
        <source>Transfer overran the declared image size of %1 bytes</source>
        <translation>Prenos je presegel navedeno velikost slike %1 bajtov</translation>
    </message>
    <message>
        <source>Failed to open file: %1</source>
        <translation>Datoteke ni bilo mogoče odpreti: %1</translation>
    </message>
    <message>
        <source>Image file is empty, cannot transfer</source>
        <translation>Datoteka slike je prazna, prenos ni mogoč</translation>
    </message>
    <message>
        <source>File read error during streaming</source>
        <translation>Napaka pri branju datoteke med pretakanjem</translation>
    </message>
    <message>
        <source>Transfer cancelled by user</source>
        <translation>Uporabnik je preklical prenos</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>Napaka pri prenosu: %1</translation>
    </message>
    <message>
        <source>DFU device error: state=%1 status=%2</source>
        <translation>Napaka naprave DFU: stanje=%1 status=%2</translation>
    </message>
    <message>
        <source>Device had a stale DFU session, restarting transfer from the beginning...</source>
        <translation>Naprava je imela zastarelo sejo DFU, prenos se začenja znova...</translation>
    </message>
    <message>
        <source>Transferred %1 / %2 MB...</source>
        <translation>Preneseno %1 / %2 MB...</translation>
    </message>
    <message>
        <source>Status poll error: %1</source>
        <translation>Napaka pri poizvedbi stanja: %1</translation>
    </message>
    <message>
        <source>Device disconnected unexpectedly during manifest phase</source>
        <translation>Naprava se je med fazo manifesta nepričakovano odklopila</translation>
    </message>
    <message>
        <source>DFU error in manifest phase: status=%1</source>
        <translation>Napaka DFU v fazi manifesta: status=%1</translation>
    </message>
    <message>
        <source>Device stayed in state %1 for more than %2 seconds</source>
        <translation>Naprava je ostala v stanju %1 več kot %2 sekund</translation>
    </message>
    <message>
        <source>Transfer incomplete: sent %1 of %2 bytes</source>
        <translation>Prenos je nepopoln: poslanih %1 od %2 bajtov</translation>
    </message>
    <message>
        <source>Waiting for device to complete writing...</source>
        <translation>Čakanje, da naprava konča pisanje...</translation>
    </message>
    <message>
        <source>Triggering eMMC boot partition write...</source>
        <translation>Sproženje pisanja zagonske particije eMMC...</translation>
    </message>
    <message>
        <source>File is empty, nothing to send: %1</source>
        <translation>Datoteka je prazna, ničesar ni za pošiljanje: %1</translation>
    </message>
    <message>
        <source>More than one DFU device offers %1 (at USB %2 and %3); connect only the board to flash</source>
        <translation>%1 ponuja več kot ena naprava DFU (na USB %2 in %3); priključite le ploščo, ki jo želite zapisati</translation>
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
        <translation>Napaka pri razširjanju arhiva: %1</translation>
    </message>
    <message>
        <source>Error mounting FAT32 partition</source>
        <translation>Napaka pri priklopu particije FAT32</translation>
    </message>
    <message>
        <source>Operating system did not mount FAT32 partition</source>
        <translation>Operacijski sistem ni priklopil particije FAT32</translation>
    </message>
    <message>
        <source>Error changing to directory &apos;%1&apos;</source>
        <translation>Napaka pri preklopu v mapo »%1«</translation>
    </message>
    <message>
        <source>Not enough space in the temporary directory for the 7-Zip archive</source>
        <translation>V začasni mapi ni dovolj prostora za arhiv 7-Zip</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Download corrupt. Hash does not match</source>
        <translation>Prenos je poškodovan. Zgoščena vrednost se ne ujema</translation>
    </message>
    <message>
        <source>Error downloading: %1</source>
        <translation>Napaka pri prenosu: %1</translation>
    </message>
    <message>
        <source>starting download</source>
        <translation>začenjanje prenosa</translation>
    </message>
    <message>
        <source>unmounting drive</source>
        <translation>odklapljanje pogona</translation>
    </message>
    <message>
        <source>opening drive</source>
        <translation>odpiranje pogona</translation>
    </message>
    <message>
        <source>Cannot open storage device &apos;%1&apos;.</source>
        <translation>Pomnilniške naprave »%1« ni mogoče odpreti.</translation>
    </message>
    <message>
        <source>discarding existing data on drive</source>
        <translation>zavračanje obstoječih podatkov na pogonu</translation>
    </message>
    <message>
        <source>zeroing out first and last MB of drive</source>
        <translation>ničenje prvega in zadnjega MB pogona</translation>
    </message>
    <message>
        <source>Write error while zero&apos;ing out MBR</source>
        <translation>Napaka pri pisanju med ničenjem MBR</translation>
    </message>
    <message>
        <source>Write error while trying to zero out last part of card.&lt;br&gt;Card could be advertising wrong capacity (possible counterfeit).</source>
        <translation>Napaka pri pisanju med ničenjem zadnjega dela kartice.&lt;br&gt;Kartica morda navaja napačno zmogljivost (morda ponaredek).</translation>
    </message>
    <message>
        <source>Error writing file to disk</source>
        <translation>Napaka pri pisanju datoteke na disk</translation>
    </message>
    <message>
        <source>Error writing to storage (while flushing)</source>
        <translation>Napaka pri pisanju v shrambo (med praznjenjem medpomnilnika)</translation>
    </message>
    <message>
        <source>Error writing to storage (while fsync)</source>
        <translation>Napaka pri pisanju v shrambo (med fsync)</translation>
    </message>
    <message>
        <source>Error writing first block (partition table)</source>
        <translation>Napaka pri pisanju prvega bloka (razpredelnice particij)</translation>
    </message>
    <message>
        <source>Customizing image</source>
        <translation>Prilagajanje slike</translation>
    </message>
    <message>
        <source>Error reading from storage.&lt;br&gt;SD card may be broken.</source>
        <translation>Napaka pri branju iz shrambe.&lt;br&gt;Kartica SD je morda okvarjena.</translation>
    </message>
    <message>
        <source>Verifying write failed. Contents of SD card is different from what was written to it.</source>
        <translation>Preverjanje zapisa ni uspelo. Vsebina kartice SD se razlikuje od zapisane.</translation>
    </message>
    <message>
        <source>The storage device &apos;%1&apos; is still in use: a file system on it is mounted or another program has it open. Close what uses it and try again.</source>
        <translation>Pomnilniška naprava »%1« je še v uporabi: na njej je priklopljen datotečni sistem ali pa jo ima odprto drug program. Zaprite, kar jo uporablja, in poskusite znova.</translation>
    </message>
    <message>
        <source>Not enough memory to customize the image</source>
        <translation>Za prilagoditev slike ni dovolj pomnilnika</translation>
    </message>
    <message>
        <source>Customizing the image failed</source>
        <translation>Prilagoditev slike ni uspela</translation>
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
        <translation>Priklopljeno kot %1</translation>
    </message>
    <message>
        <source>[WRITE PROTECTED]</source>
        <translation>[ZAŠČITENO PRED PISANJEM]</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>SISTEMSKI</translation>
    </message>
</context>
<context>
    <name>DriveFormatThread</name>
    <message>
        <source>Error formatting (through udisks2)</source>
        <translation>Napaka pri formatiranju (prek udisks2)</translation>
    </message>
    <message>
        <source>Partitioning did not create expected FAT partition %1</source>
        <translation>Particioniranje ni ustvarilo pričakovane particije FAT %1</translation>
    </message>
    <message>
        <source>Error starting sfdisk</source>
        <translation>Napaka pri zagonu sfdisk</translation>
    </message>
    <message>
        <source>Error partitioning: %1</source>
        <translation>Napaka pri particioniranju: %1</translation>
    </message>
    <message>
        <source>Error starting mkfs.fat</source>
        <translation>Napaka pri zagonu mkfs.fat</translation>
    </message>
    <message>
        <source>Error running mkfs.fat: %1</source>
        <translation>Napaka pri izvajanju mkfs.fat: %1</translation>
    </message>
</context>
<context>
    <name>Drivelist</name>
    <message>
        <source>Internal SD card reader</source>
        <translation>Notranji bralnik kartic SD</translation>
    </message>
</context>
<context>
    <name>GeneralOptionsPage</name>
    <message>
        <source>Set hostname:</source>
        <translation>Ime gostitelja:</translation>
    </message>
    <message>
        <source>Set username and password</source>
        <translation>Nastavi uporabniško ime in geslo</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Uporabniško ime:</translation>
    </message>
    <message>
        <source>Password is required!</source>
        <translation>Geslo je obvezno!</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Geslo:</translation>
    </message>
    <message>
        <source>Configure wireless LAN</source>
        <translation>Nastavi brezžično omrežje</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Wireless LAN password</source>
        <translation>Geslo brezžičnega omrežja</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Pokaži geslo</translation>
    </message>
    <message>
        <source>Hidden SSID</source>
        <translation>Skrit SSID</translation>
    </message>
    <message>
        <source>Wireless LAN country:</source>
        <translation>Država brezžičnega omrežja:</translation>
    </message>
    <message>
        <source>Set locale settings</source>
        <translation>Nastavi področne nastavitve</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Časovni pas:</translation>
    </message>
    <message>
        <source>Keyboard layout:</source>
        <translation>Razporeditev tipkovnice:</translation>
    </message>
    <message>
        <source>Set Disk Encryption (Cryptsetup)</source>
        <translation>Šifriranje diska (Cryptsetup)</translation>
    </message>
    <message>
        <source>Disk Password:</source>
        <translation>Geslo diska:</translation>
    </message>
    <message>
        <source>Write sdcard&apos;s image to eMMC on first boot</source>
        <translation>Ob prvem zagonu zapiši sliko kartice SD na eMMC</translation>
    </message>
    <message>
        <source>The SSID must be 1 to 32 bytes long, without line breaks or other control characters.</source>
        <translation>SSID mora biti dolg od 1 do 32 bajtov, brez prelomov vrstic in drugih kontrolnih znakov.</translation>
    </message>
    <message>
        <source>The saved key belongs to the previous SSID: enter the password again.</source>
        <translation>Shranjeni ključ pripada prejšnjemu SSID: znova vnesite geslo.</translation>
    </message>
</context>
<context>
    <name>ImPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
</context>
<context>
    <name>ImageFileDialog</name>
    <message>
        <source>Select image</source>
        <translation>Izberi sliko</translation>
    </message>
</context>
<context>
    <name>JobButtons</name>
    <message>
        <source>CANCEL WRITE</source>
        <translation>PREKLIČI ZAPIS</translation>
    </message>
    <message>
        <source>CANCEL VERIFY</source>
        <translation>PREKLIČI PREVERJANJE</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Naprej</translation>
    </message>
</context>
<context>
    <name>JobPreparation</name>
    <message>
        <source>Authentication failed or was cancelled.&lt;br&gt;DFU operation requires elevated privileges to access the USB device.</source>
        <translation>Overitev ni uspela ali je bila preklicana.&lt;br&gt;Postopek DFU potrebuje povišane pravice za dostop do naprave USB.</translation>
    </message>
    <message>
        <source>Storage capacity is not large enough.&lt;br&gt;Needs to be at least %1.</source>
        <translation>Zmogljivost pomnilnika ne zadošča.&lt;br&gt;Potrebnih je vsaj %1.</translation>
    </message>
    <message>
        <source>Input file is not a valid disk image.&lt;br&gt;File size %1 bytes is not a multiple of 512 bytes.</source>
        <translation>Datoteka ni veljavna slika diska.&lt;br&gt;Velikost %1 bajtov ni večkratnik 512 bajtov.</translation>
    </message>
    <message>
        <source>Image found in cache, skipping download</source>
        <translation>Slika je v predpomnilniku, prenos je izpuščen</translation>
    </message>
</context>
<context>
    <name>JobFollower</name>
    <message>
        <source>Downloading and writing image</source>
        <translation>Prenašanje in zapisovanje slike</translation>
    </message>
</context>
<context>
    <name>JobOptionsPage</name>
    <message>
        <source>Play sound when finished</source>
        <translation>Ob koncu predvajaj zvok</translation>
    </message>
    <message>
        <source>Eject media when finished</source>
        <translation>Ob koncu izvrzi medij</translation>
    </message>
    <message>
        <source>Serial Port </source>
        <translation>Serijska vrata </translation>
    </message>
    <message>
        <source>Reload the serial ports</source>
        <translation>Znova preberi serijska vrata</translation>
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
        <translation>Jezik: </translation>
    </message>
    <message>
        <source>Keyboard: </source>
        <translation>Tipkovnica: </translation>
    </message>
</context>
<context>
    <name>LocalFileExtractThread</name>
    <message>
        <source>opening image file</source>
        <translation>odpiranje datoteke slike</translation>
    </message>
    <message>
        <source>Error opening image file &apos;%1&apos;: %2</source>
        <translation>Napaka pri odpiranju datoteke slike &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>MsgPopup</name>
    <message>
        <source>NO</source>
        <translation>NE</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>DA</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>NADALJUJ</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>KONČAJ</translation>
    </message>
</context>
<context>
    <name>NetworkBootImageSink</name>
    <message>
        <source>Error writing file to disk</source>
        <translation>Napaka pri pisanju datoteke na disk</translation>
    </message>
</context>
<context>
    <name>OptionsPopup</name>
    <message>
        <source>OS Customization</source>
        <translation>Prilagoditev OS</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Splošno</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Storitve</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SHRANI</translation>
    </message>
</context>
<context>
    <name>OsDelegate</name>
    <message>
        <source>Website of %1</source>
        <translation>Spletna stran %1</translation>
    </message>
    <message>
        <source>Released: %1</source>
        <translation>Izdano: %1</translation>
    </message>
    <message>
        <source>Cached on your computer</source>
        <translation>V predpomnilniku računalnika</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Lokalna datoteka</translation>
    </message>
    <message>
        <source>Online - %1 download</source>
        <translation>Na spletu – prenos %1</translation>
    </message>
</context>
<context>
    <name>OsPopup</name>
    <message>
        <source>Operating System</source>
        <translation>Operacijski sistem</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>Go back to main menu</source>
        <translation>Nazaj v glavni meni</translation>
    </message>
</context>
<context>
    <name>PolkitAction</name>
    <message>
        <source>Serve a board&apos;s boot files over the network</source>
        <translation>Ponujanje zagonskih datotek plošče prek omrežja</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to configure the Ethernet port towards the board and to serve its boot files and image over DHCP and TFTP while the board is flashed</source>
        <translation>Q5 Orlith Imager potrebuje skrbniške pravice, da nastavi vrata Ethernet proti plošči ter prek DHCP in TFTP ponuja njene zagonske datoteke in sliko, medtem ko se plošča zapisuje</translation>
    </message>
    <message>
        <source>Give users access to boards in USB flashing mode</source>
        <translation>Dostop uporabnikov do plošč v načinu zapisovanja prek USB</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to install a udev rule (/etc/udev/rules.d/60-q5-orl-imager-dfu.rules) that lets you flash AM62x boards connected over USB</source>
        <translation>Q5 Orlith Imager potrebuje skrbniške pravice za namestitev pravila udev (/etc/udev/rules.d/60-q5-orl-imager-dfu.rules), ki vam omogoča zapisovanje plošč AM62x, povezanih prek USB</translation>
    </message>
</context>
<context>
    <name>ProgressDisplay</name>
    <message>
        <source>Starting DFU operation...</source>
        <translation>Zagon postopka DFU...</translation>
    </message>
    <message>
        <source>Preparing to write...</source>
        <translation>Priprava na zapis...</translation>
    </message>
    <message>
        <source>Waiting for authentication to access USB device...</source>
        <translation>Čakanje na dovoljenje za dostop do naprave USB...</translation>
    </message>
    <message>
        <source>Downloading... %1%</source>
        <translation>Prenašanje... %1%</translation>
    </message>
    <message>
        <source>Preparing image... %1%</source>
        <translation>Priprava slike... %1%</translation>
    </message>
    <message>
        <source>Writing... %1%</source>
        <translation>Zapisovanje... %1%</translation>
    </message>
    <message>
        <source>Sending... %1%</source>
        <translation>Pošiljanje... %1%</translation>
    </message>
    <message>
        <source>Verifying... %1%</source>
        <translation>Preverjanje... %1%</translation>
    </message>
    <message>
        <source>Preparing to write... (%1)</source>
        <translation>Priprava na zapis... (%1)</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>Zaključevanje...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Preklic...</translation>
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
        <translation>Omogoči SSH</translation>
    </message>
    <message>
        <source>Use password authentication</source>
        <translation>Uporabi preverjanje z geslom</translation>
    </message>
    <message>
        <source>Allow public-key authentication only</source>
        <translation>Dovoli samo preverjanje z javnim ključem</translation>
    </message>
    <message>
        <source>Set authorized_keys for &apos;%1&apos;:</source>
        <translation>authorized_keys za »%1«:</translation>
    </message>
    <message>
        <source>SSH public key %1</source>
        <translation>Javni ključ SSH %1</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>Izbriši ključ</translation>
    </message>
    <message>
        <source>Delete Key %1</source>
        <translation>Izbriši ključ %1</translation>
    </message>
    <message>
        <source>Add SSH Key</source>
        <translation>Dodaj ključ SSH</translation>
    </message>
    <message>
        <source>RUN SSH-KEYGEN</source>
        <translation>ZAŽENI SSH-KEYGEN</translation>
    </message>
    <message>
        <source>Enable VNC</source>
        <translation>Omogoči VNC</translation>
    </message>
    <message>
        <source>VNC Password is required!</source>
        <translation>Geslo VNC je obvezno!</translation>
    </message>
    <message>
        <source>VNC Password:</source>
        <translation>Geslo VNC:</translation>
    </message>
    <message>
        <source>Gadgets</source>
        <translation>Pripomočki</translation>
    </message>
    <message>
        <source>Enable Storage Gadget</source>
        <translation>Omogoči pripomoček za shranjevanje</translation>
    </message>
    <message>
        <source>Enable Ethernet Gadget</source>
        <translation>Omogoči pripomoček Ethernet</translation>
    </message>
    <message>
        <source>Enable Serial Gadgets</source>
        <translation>Omogoči serijske pripomočke</translation>
    </message>
</context>
<context>
    <name>StoragePopup</name>
    <message>
        <source>Storage</source>
        <translation>Pomnilnik</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>Način DFU (eMMC)</translation>
    </message>
    <message>
        <source>Program the device via USB DFU (Device Firmware Update)</source>
        <translation>Programiraj napravo prek USB DFU (Device Firmware Update)</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>Zagon prek omrežja</translation>
    </message>
    <message>
        <source>Writes the image to the card&apos;s internal eMMC memory over the network</source>
        <translation>Zapiše sliko v notranji pomnilnik eMMC plošče prek omrežja</translation>
    </message>
    <message>
        <source>No storage devices found</source>
        <translation>Ni najdenih pomnilniških naprav</translation>
    </message>
    <message>
        <source>Exclude System Drives</source>
        <translation>Izključi sistemske pogone</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Transfer cancelled</source>
        <translation>Prenos preklican</translation>
    </message>
    <message>
        <source>Cannot find serial port!</source>
        <translation>Serijskih vrat ni mogoče najti!</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Datoteke ni mogoče odpreti: %1</translation>
    </message>
    <message>
        <source>Unable to open port: %1</source>
        <translation>Vrat ni mogoče odpreti: %1</translation>
    </message>
    <message>
        <source>Status timeout</source>
        <translation>Potekel je čas za stanje</translation>
    </message>
    <message>
        <source>Block %1 was refused %2 times</source>
        <translation>Blok %1 je bil zavrnjen %2-krat</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Čas je potekel</translation>
    </message>
    <message>
        <source>Incorrect start of XMODEM transmission (0x%1)</source>
        <translation>Napačen začetek prenosa XMODEM (0x%1)</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>Datoteke ni mogoče prebrati: %1</translation>
    </message>
</context>
<context>
    <name>WriteInPlaceThread</name>
    <message>
        <source>Process cancelled by user. Please power cycle the board before retrying!</source>
        <translation>Uporabnik je preklical postopek. Pred ponovnim poskusom ploščo izklopite in znova vklopite!</translation>
    </message>
    <message>
        <source>Uniflash not supported for this board. This error indicates corrupted json configuration!</source>
        <translation>Uniflash za to ploščo ni podprt. Ta napaka kaže na poškodovano konfiguracijo JSON!</translation>
    </message>
    <message>
        <source>Failed downloading boot files!</source>
        <translation>Prenos zagonskih datotek ni uspel!</translation>
    </message>
    <message>
        <source>Downloading boot files</source>
        <translation>Prenašanje zagonskih datotek</translation>
    </message>
    <message>
        <source>Timeout while downloading boot files!</source>
        <translation>Med prenosom zagonskih datotek je potekel čas!</translation>
    </message>
    <message>
        <source>Error comm start with netfeeder server</source>
        <translation>Napaka pri začetku komunikacije s strežnikom netfeeder</translation>
    </message>
    <message>
        <source>Netfeeder binary not found. Probably package corrupted!</source>
        <translation>Programa netfeeder ni mogoče najti. Paket je verjetno poškodovan!</translation>
    </message>
    <message>
        <source>Downloading image</source>
        <translation>Prenašanje slike</translation>
    </message>
    <message>
        <source>Download extract failed!</source>
        <translation>Prenos in razširjanje nista uspela!</translation>
    </message>
    <message>
        <source>The board is awaiting to boot</source>
        <translation>Plošča čaka na zagon</translation>
    </message>
    <message>
        <source>Error connecting Netfeeder server</source>
        <translation>Napaka pri povezovanju s strežnikom netfeeder</translation>
    </message>
    <message>
        <source>Error starting communication with board</source>
        <translation>Napaka pri začetku komunikacije s ploščo</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Čas je potekel</translation>
    </message>
    <message>
        <source>Error sending file with XMODEM: </source>
        <translation>Napaka pri pošiljanju datoteke prek XMODEM: </translation>
    </message>
    <message>
        <source>TFTP server failed to send image file!</source>
        <translation>Strežnik TFTP ni mogel poslati datoteke slike!</translation>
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
        <translation>Plošča</translation>
    </message>
    <message>
        <source>CHOOSE DEVICE</source>
        <translation>IZBERI PLOŠČO</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Operacijski sistem</translation>
    </message>
    <message>
        <source>CHOOSE OS</source>
        <translation>IZBERI OS</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Pomnilnik</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>Način DFU (eMMC)</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>Zagon prek omrežja</translation>
    </message>
    <message>
        <source>CHOOSE STORAGE</source>
        <translation>IZBERI POMNILNIK</translation>
    </message>
    <message>
        <source>Using custom repository: %1</source>
        <translation>Lastno skladišče: %1</translation>
    </message>
    <message>
        <source>Network not ready yet</source>
        <translation>Omrežje še ni pripravljeno</translation>
    </message>
    <message>
        <source>Keyboard navigation: &lt;tab&gt; navigate to next button &lt;space&gt; press button/select item &lt;arrow up/down&gt; go up/down in lists</source>
        <translation>Upravljanje s tipkovnico: &lt;tab&gt; naslednji gumb &lt;preslednica&gt; pritisni gumb/izberi element &lt;puščica gor/dol&gt; premik po seznamih</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Opozorilo</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Ali res želite končati?</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager is still busy.&lt;br&gt;Are you sure you want to quit?</source>
        <translation>Q5 Orlith Imager še dela.&lt;br&gt;Ali res želite končati?</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Na voljo je posodobitev</translation>
    </message>
    <message>
        <source>There is a newer version of Imager available.&lt;br&gt;Would you like to visit the website to download it?</source>
        <translation>Na voljo je novejša različica Imagerja.&lt;br&gt;Želite obiskati spletno stran in jo prenesti?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>Connect an USB stick containing images first.&lt;br&gt;The images must be located in the root folder of the USB stick.</source>
        <translation>Najprej priključite ključek USB s slikami.&lt;br&gt;Slike morajo biti v korenski mapi ključka USB.</translation>
    </message>
    <message>
        <source>Boot Mode Switch</source>
        <translation>Stikala načina zagona</translation>
    </message>
    <message>
        <source>Configure the boot mode switches for DFU Boot as shown in the image.</source>
        <translation>Stikala načina zagona nastavite na zagon DFU, kot kaže slika.</translation>
    </message>
    <message>
        <source>SD card is write protected.&lt;br&gt;Push the lock switch on the left side of the card upwards, and try again.</source>
        <translation>Kartica SD je zaščitena pred pisanjem.&lt;br&gt;Potisnite zaklepno stikalo na levi strani kartice navzgor in poskusite znova.</translation>
    </message>
    <message>
        <source>Image will be sent to device via DFU.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>Slika bo poslana v napravo prek DFU.&lt;br&gt;Ali res želite nadaljevati?</translation>
    </message>
    <message>
        <source>All existing data on &apos;%1&apos; will be erased.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>Vsi podatki na »%1« bodo izbrisani.&lt;br&gt;Ali res želite nadaljevati?</translation>
    </message>
    <message>
        <source>No storage device selected.&lt;br&gt;Please choose a storage device and try again.</source>
        <translation>Pomnilniška naprava ni izbrana.&lt;br&gt;Izberite pomnilniško napravo in poskusite znova.</translation>
    </message>
    <message>
        <source>Write Successful</source>
        <translation>Zapis uspešen</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been erased&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; je izbrisan&lt;br&gt;&lt;br&gt;Kartico SD lahko zdaj odstranite iz bralnika</translation>
    </message>
    <message>
        <source>DFU programming completed successfully!&lt;br&gt;&lt;br&gt;After powering off the card, set the boot mode switches to eMMC Boot as shown in the image. Upon restoring power, the system will boot automatically.</source>
        <translation>Programiranje DFU je uspešno končano!&lt;br&gt;&lt;br&gt;Ko plošča ni pod napetostjo, nastavite stikala načina zagona na zagon eMMC, kot kaže slika. Ob ponovnem vklopu se sistem zažene sam.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;The process is complete. You can connect to the board via the serial port.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; je zapisan na &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;Postopek je končan. S ploščo se lahko povežete prek serijskih vrat.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader. With the board powered off, insert the SD card and set the boot mode switches to SD Boot as shown in the image. Upon restoring power, the system will boot from the SD card.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; je zapisan na &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;Kartico SD lahko zdaj odstranite iz bralnika. Ko je plošča izklopljena, vstavite kartico SD in nastavite stikala načina zagona na zagon SD, kot kaže slika. Ob ponovnem vklopu se sistem zažene s kartice SD.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; je zapisan na &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;Kartico SD lahko zdaj odstranite iz bralnika</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Format card as FAT32</source>
        <translation>Formatiraj kartico kot FAT32</translation>
    </message>
    <message>
        <source>Use custom</source>
        <translation>Lastna slika</translation>
    </message>
    <message>
        <source>Select a custom .img from your computer</source>
        <translation>Izberite datoteko .img na računalniku</translation>
    </message>
    <message>
        <source>q5-orl-imager: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); use --cli to write an image from the command line</source>
        <translation>q5-orl-imager: ni zaslona, na katerem bi se odprlo okno (ni nastavljen niti DISPLAY niti WAYLAND_DISPLAY); za zapis slike iz ukazne vrstice uporabite --cli</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Priporočeno)</translation>
    </message>
</context>
</TS>
