<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>BoardEnvironment</name>
    <message>
        <source>IP: %1</source>
        <translation>IP: %1</translation>
    </message>
    <message>
        <source>Error synchronizing time. Trying again in 3 seconds</source>
        <translation>Chyba synchronizácie času. Nový pokus o 3 sekundy</translation>
    </message>
    <message>
        <source>STP is enabled on your Ethernet switch. Getting IP will take long time.</source>
        <translation>Na prepínači Ethernet je zapnutý STP. Získanie IP adresy potrvá dlho.</translation>
    </message>
</context>
<context>
    <name>BoardPopup</name>
    <message>
        <source>Board</source>
        <translation>Doska</translation>
    </message>
</context>
<context>
    <name>DfuThread</name>
    <message>
        <source>Cancelled</source>
        <translation>Zrušené</translation>
    </message>
    <message>
        <source>Initializing DFU...</source>
        <translation>Inicializuje sa DFU...</translation>
    </message>
    <message>
        <source>DFU mode requires an image URL</source>
        <translation>Režim DFU vyžaduje URL obrazu</translation>
    </message>
    <message>
        <source>Sending image to device (this may take several minutes)...</source>
        <translation>Odosiela sa obraz do zariadenia (môže to trvať niekoľko minút)...</translation>
    </message>
    <message>
        <source>Reading image from cache/local file (no download needed)...</source>
        <translation>Načítava sa obraz z vyrovnávacej pamäte alebo miestneho súboru (bez sťahovania)...</translation>
    </message>
    <message>
        <source>DFU transfer failed at the end of the image: %1</source>
        <translation>Prenos DFU zlyhal na konci obrazu: %1</translation>
    </message>
    <message>
        <source>Downloading image...</source>
        <translation>Sťahuje sa obraz...</translation>
    </message>
    <message>
        <source>Image not found: %1</source>
        <translation>Obraz sa nenašiel: %1</translation>
    </message>
    <message>
        <source>Fetching bootloader files...</source>
        <translation>Získavajú sa súbory zavádzača...</translation>
    </message>
    <message>
        <source>Sending bootloader files...</source>
        <translation>Odosielajú sa súbory zavádzača...</translation>
    </message>
    <message>
        <source>Waiting for device to enter DFU mode...</source>
        <translation>Čaká sa, kým zariadenie prejde do režimu DFU...</translation>
    </message>
    <message>
        <source>Sending %1...</source>
        <translation>Odosiela sa %1...</translation>
    </message>
    <message>
        <source>%1 sent</source>
        <translation>%1 odoslaný</translation>
    </message>
    <message>
        <source>Waiting for device to reconnect...</source>
        <translation>Čaká sa na opätovné pripojenie zariadenia...</translation>
    </message>
    <message>
        <source>DFU transfer failed (%1), retrying...</source>
        <translation>Prenos DFU zlyhal (%1), skúša sa znova...</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>Prenos DFU zlyhal pri odosielaní %1: %2&lt;br&gt;&lt;br&gt;Vypnite dosku, znova nastavte prepínače zavádzania do režimu DFU, zapnite napájanie a skúste to znova.</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;%3</source>
        <translation>Prenos DFU zlyhal pri odosielaní %1: %2&lt;br&gt;&lt;br&gt;%3</translation>
    </message>
    <message>
        <source>Device is writing to eMMC (do not power off)...</source>
        <translation>Zariadenie zapisuje do eMMC (nevypínajte)...</translation>
    </message>
    <message>
        <source>The image was written, but the board did not leave USB mass storage mode after it was ejected, so the boot binaries may not have been updated.&lt;br&gt;Power off the board, set the boot switches to DFU mode again and retry.</source>
        <translation>Obraz bol zapísaný, ale doska po vysunutí neopustila režim veľkokapacitného úložiska USB, takže zavádzacie súbory sa možno neaktualizovali.&lt;br&gt;Vypnite dosku, znova nastavte prepínače zavádzania do režimu DFU a skúste to znova.</translation>
    </message>
    <message>
        <source>The device is still writing to eMMC %1 minutes after the transfer finished.&lt;br&gt;Do NOT power off the board yet: check the serial console and wait until write activity stops.</source>
        <translation>Zariadenie stále zapisuje do eMMC %1 minút po skončení prenosu.&lt;br&gt;Dosku ešte NEVYPÍNAJTE: skontrolujte sériovú konzolu a počkajte, kým zápis skončí.</translation>
    </message>
    <message>
        <source>Image written to eMMC successfully! Power off the board and switch the boot mode to eMMC.</source>
        <translation>Obraz bol úspešne zapísaný do eMMC! Vypnite dosku a prepnite režim zavádzania na eMMC.</translation>
    </message>
    <message>
        <source>Sending image: %1 / %2 MB (%3%)</source>
        <translation>Odosiela sa obraz: %1 / %2 MB (%3%)</translation>
    </message>
    <message>
        <source>Failed to create temp file for %1</source>
        <translation>Nepodarilo sa vytvoriť dočasný súbor pre %1</translation>
    </message>
    <message>
        <source>Failed to download bootloader file: %1</source>
        <translation>Nepodarilo sa stiahnuť súbor zavádzača: %1</translation>
    </message>
    <message>
        <source>Fetching bootloader list...</source>
        <translation>Získava sa zoznam zavádzačov...</translation>
    </message>
    <message>
        <source>Failed to fetch bootloader list and no fallback hashes available. Check your network connection and try again.</source>
        <translation>Zoznam zavádzačov sa nepodarilo získať a nie sú k dispozícii náhradné hashe. Skontrolujte sieťové pripojenie a skúste to znova.</translation>
    </message>
    <message>
        <source>Failed to create temporary file for DFU image</source>
        <translation>Nepodarilo sa vytvoriť dočasný súbor pre obraz DFU</translation>
    </message>
    <message>
        <source>Failed to open temporary file for DFU image</source>
        <translation>Nepodarilo sa otvoriť dočasný súbor obrazu DFU</translation>
    </message>
    <message>
        <source>Failed to initialise USB: %1</source>
        <translation>Nepodarilo sa inicializovať USB: %1</translation>
    </message>
    <message>
        <source>Failed to start the DFU transfer: %1</source>
        <translation>Nepodarilo sa spustiť prenos DFU: %1</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>Zariadenie DFU sa nenašlo (VID:0x%1 PID:0x%2 alt:%3) ani po %4 pokusoch</translation>
    </message>
    <message>
        <source>Cannot customize this image: no partition table found at its start.</source>
        <translation>Tento obraz nemožno prispôsobiť: na jeho začiatku nie je tabuľka oddielov.</translation>
    </message>
    <message>
        <source>Cannot customize this image: its first partition ends at %1 MB, beyond the %2 MB that can be held back for customization.</source>
        <translation>Tento obraz nemožno prispôsobiť: jeho prvý oddiel končí na %1 MB, za hranicou %2 MB, ktoré možno na prispôsobenie zadržať.</translation>
    </message>
    <message>
        <source>Failed to create temporary file for customizing the image: %1</source>
        <translation>Nepodarilo sa vytvoriť dočasný súbor na prispôsobenie obrazu: %1</translation>
    </message>
    <message>
        <source>Failed to open temporary file for customizing the image: %1</source>
        <translation>Nepodarilo sa otvoriť dočasný súbor na prispôsobenie obrazu: %1</translation>
    </message>
    <message>
        <source>Error writing temporary file for customizing the image: %1</source>
        <translation>Chyba pri zápise dočasného súboru na prispôsobenie obrazu: %1</translation>
    </message>
    <message>
        <source>Failed to read back the customized image: %1</source>
        <translation>Prispôsobený obraz sa nepodarilo spätne načítať: %1</translation>
    </message>
    <message>
        <source>DFU transfer failed: %1</source>
        <translation>Prenos DFU zlyhal: %1</translation>
    </message>
    <message>
        <source>Download corrupt. Hash does not match.&lt;br&gt;The data already sent to the board is incomplete: write the image again before booting it.</source>
        <translation>Stiahnutý súbor je poškodený. Hash sa nezhoduje.&lt;br&gt;Údaje už odoslané do dosky sú neúplné: pred spustením zapíšte obraz znova.</translation>
    </message>
    <message>
        <source>Customizing image...</source>
        <translation>Prispôsobuje sa obraz...</translation>
    </message>
    <message>
        <source>Failed to reopen image for customization: %1</source>
        <translation>Obraz sa nepodarilo znova otvoriť na prispôsobenie: %1</translation>
    </message>
    <message>
        <source>Switching the board to USB mass storage mode...</source>
        <translation>Doska sa prepína do režimu veľkokapacitného úložiska USB...</translation>
    </message>
    <message>
        <source>The board switched to USB mass storage mode, but no disk appeared within %1 seconds.&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>Doska sa prepla do režimu veľkokapacitného úložiska USB, ale do %1 sekúnd sa neobjavil žiadny disk.&lt;br&gt;&lt;br&gt;Vypnite dosku, znova nastavte prepínače zavádzania do režimu DFU, zapnite napájanie a skúste to znova.</translation>
    </message>
    <message>
        <source>Writing image to the board over USB mass storage...</source>
        <translation>Zapisuje sa obraz do dosky cez veľkokapacitné úložisko USB...</translation>
    </message>
</context>
<context>
    <name>DfuWorkDirectory</name>
    <message>
        <source>could not be created</source>
        <translation>nepodarilo sa vytvoriť</translation>
    </message>
    <message>
        <source>is not writable</source>
        <translation>nie je zapisovateľný</translation>
    </message>
    <message>
        <source>is RAM-backed</source>
        <translation>je v operačnej pamäti</translation>
    </message>
    <message>
        <source>Could not find a usable temporary directory to extract the image.&lt;br&gt;Tried: %1&lt;br&gt;This is a permissions problem, not a disk space problem.</source>
        <translation>Nenašiel sa použiteľný dočasný priečinok na rozbalenie obrazu.&lt;br&gt;Skúšané: %1&lt;br&gt;Ide o problém s oprávneniami, nie s miestom na disku.</translation>
    </message>
    <message>
        <source>Not enough disk space to customize the image.&lt;br&gt;About %1 MB of free space is needed, but only %2 MB is available.&lt;br&gt;Free up disk space, or write the image without customization.</source>
        <translation>Na prispôsobenie obrazu nie je dosť miesta na disku.&lt;br&gt;Treba asi %1 MB voľného miesta, k dispozícii je iba %2 MB.&lt;br&gt;Uvoľnite miesto alebo zapíšte obraz bez prispôsobenia.</translation>
    </message>
</context>
<context>
    <name>DfuWrapper</name>
    <message>
        <source>Failed to initialize libusb: %1</source>
        <translation>Nepodarilo sa inicializovať libusb: %1</translation>
    </message>
    <message>
        <source>DFU not initialized</source>
        <translation>DFU nie je inicializované</translation>
    </message>
    <message>
        <source>Device search cancelled by user</source>
        <translation>Hľadanie zariadenia zrušil používateľ</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>Zariadenie DFU sa nenašlo (VID:0x%1 PID:0x%2 alt:%3) ani po %4 pokusoch</translation>
    </message>
    <message>
        <source>Failed to open DFU device: %1</source>
        <translation>Nepodarilo sa otvoriť zariadenie DFU: %1</translation>
    </message>
    <message>
        <source>Found DFU device: %1:%2 alt:%3</source>
        <translation>Nájdené zariadenie DFU: %1:%2 alt:%3</translation>
    </message>
    <message>
        <source>No DFU device</source>
        <translation>Žiadne zariadenie DFU</translation>
    </message>
    <message>
        <source>Cannot claim interface: %1</source>
        <translation>Rozhranie nemožno zabrať: %1</translation>
    </message>
    <message>
        <source>Cannot set alternate interface: %1</source>
        <translation>Alternatívne rozhranie nemožno nastaviť: %1</translation>
    </message>
    <message>
        <source>Error getting DFU status: %1</source>
        <translation>Chyba pri zisťovaní stavu DFU: %1</translation>
    </message>
    <message>
        <source>Failed to load file: %1</source>
        <translation>Súbor sa nepodarilo načítať: %1</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>Sťahuje sa %1...</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Sťahovanie zlyhalo: %1</translation>
    </message>
    <message>
        <source>Image size is not known, cannot transfer</source>
        <translation>Veľkosť obrazu nie je známa, prenos nie je možný</translation>
    </message>
    <message>
        <source>Streaming %1 MB to device (this may take several minutes)...</source>
        <translation>Prenáša sa %1 MB do zariadenia (môže to trvať niekoľko minút)...</translation>
    </message>
    <message>
        <source>Transfer has not been started</source>
        <translation>Prenos sa nezačal</translation>
    </message>
    <message>
        <source>Transfer overran the declared image size of %1 bytes</source>
        <translation>Prenos prekročil deklarovanú veľkosť obrazu %1 bajtov</translation>
    </message>
    <message>
        <source>Failed to open file: %1</source>
        <translation>Súbor sa nepodarilo otvoriť: %1</translation>
    </message>
    <message>
        <source>Image file is empty, cannot transfer</source>
        <translation>Súbor obrazu je prázdny, prenos nie je možný</translation>
    </message>
    <message>
        <source>File read error during streaming</source>
        <translation>Chyba čítania súboru počas prenosu</translation>
    </message>
    <message>
        <source>Transfer cancelled by user</source>
        <translation>Prenos zrušil používateľ</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>Chyba sťahovania: %1</translation>
    </message>
    <message>
        <source>DFU device error: state=%1 status=%2</source>
        <translation>Chyba zariadenia DFU: stav=%1 status=%2</translation>
    </message>
    <message>
        <source>Device had a stale DFU session, restarting transfer from the beginning...</source>
        <translation>Zariadenie malo zastaranú reláciu DFU, prenos sa začína odznova...</translation>
    </message>
    <message>
        <source>Transferred %1 / %2 MB...</source>
        <translation>Prenesené %1 / %2 MB...</translation>
    </message>
    <message>
        <source>Status poll error: %1</source>
        <translation>Chyba pri zisťovaní stavu: %1</translation>
    </message>
    <message>
        <source>Device disconnected unexpectedly during manifest phase</source>
        <translation>Zariadenie sa neočakávane odpojilo vo fáze manifestu</translation>
    </message>
    <message>
        <source>DFU error in manifest phase: status=%1</source>
        <translation>Chyba DFU vo fáze manifestu: status=%1</translation>
    </message>
    <message>
        <source>Device stayed in state %1 for more than %2 seconds</source>
        <translation>Zariadenie zostalo v stave %1 dlhšie ako %2 sekúnd</translation>
    </message>
    <message>
        <source>Transfer incomplete: sent %1 of %2 bytes</source>
        <translation>Prenos je neúplný: odoslaných %1 z %2 bajtov</translation>
    </message>
    <message>
        <source>Waiting for device to complete writing...</source>
        <translation>Čaká sa, kým zariadenie dokončí zápis...</translation>
    </message>
    <message>
        <source>Triggering eMMC boot partition write...</source>
        <translation>Spúšťa sa zápis zavádzacieho oddielu eMMC...</translation>
    </message>
    <message>
        <source>File is empty, nothing to send: %1</source>
        <translation>Súbor je prázdny, nie je čo odoslať: %1</translation>
    </message>
    <message>
        <source>More than one DFU device offers %1 (at USB %2 and %3); connect only the board to flash</source>
        <translation>%1 ponúka viac ako jedno zariadenie DFU (na USB %2 a %3); pripojte iba dosku, ktorú chcete naprogramovať</translation>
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
        <translation>Chyba pri rozbaľovaní archívu: %1</translation>
    </message>
    <message>
        <source>Error mounting FAT32 partition</source>
        <translation>Chyba pri pripájaní oddielu FAT32</translation>
    </message>
    <message>
        <source>Operating system did not mount FAT32 partition</source>
        <translation>Operačný systém nepripojil oddiel FAT32</translation>
    </message>
    <message>
        <source>Error changing to directory &apos;%1&apos;</source>
        <translation>Chyba pri prechode do priečinka „%1“</translation>
    </message>
    <message>
        <source>Not enough space in the temporary directory for the 7-Zip archive</source>
        <translation>V dočasnom priečinku nie je dosť miesta pre archív 7-Zip</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Download corrupt. Hash does not match</source>
        <translation>Stiahnutý súbor je poškodený. Hash sa nezhoduje</translation>
    </message>
    <message>
        <source>Error downloading: %1</source>
        <translation>Chyba pri sťahovaní: %1</translation>
    </message>
    <message>
        <source>starting download</source>
        <translation>spúšťa sa sťahovanie</translation>
    </message>
    <message>
        <source>unmounting drive</source>
        <translation>odpája sa jednotka</translation>
    </message>
    <message>
        <source>opening drive</source>
        <translation>otvára sa jednotka</translation>
    </message>
    <message>
        <source>Cannot open storage device &apos;%1&apos;.</source>
        <translation>Úložné zariadenie „%1“ nemožno otvoriť.</translation>
    </message>
    <message>
        <source>discarding existing data on drive</source>
        <translation>zahadzujú sa existujúce údaje na jednotke</translation>
    </message>
    <message>
        <source>zeroing out first and last MB of drive</source>
        <translation>nulujú sa prvý a posledný MB jednotky</translation>
    </message>
    <message>
        <source>Write error while zero&apos;ing out MBR</source>
        <translation>Chyba zápisu pri nulovaní MBR</translation>
    </message>
    <message>
        <source>Write error while trying to zero out last part of card.&lt;br&gt;Card could be advertising wrong capacity (possible counterfeit).</source>
        <translation>Chyba zápisu pri nulovaní poslednej časti karty.&lt;br&gt;Karta možno udáva nesprávnu kapacitu (možný falzifikát).</translation>
    </message>
    <message>
        <source>Error writing file to disk</source>
        <translation>Chyba pri zápise súboru na disk</translation>
    </message>
    <message>
        <source>Error writing to storage (while flushing)</source>
        <translation>Chyba pri zápise do úložiska (pri vyprázdňovaní vyrovnávacej pamäte)</translation>
    </message>
    <message>
        <source>Error writing to storage (while fsync)</source>
        <translation>Chyba pri zápise do úložiska (počas fsync)</translation>
    </message>
    <message>
        <source>Error writing first block (partition table)</source>
        <translation>Chyba pri zápise prvého bloku (tabuľky oddielov)</translation>
    </message>
    <message>
        <source>Customizing image</source>
        <translation>Prispôsobuje sa obraz</translation>
    </message>
    <message>
        <source>Error reading from storage.&lt;br&gt;SD card may be broken.</source>
        <translation>Chyba pri čítaní z úložiska.&lt;br&gt;SD karta môže byť poškodená.</translation>
    </message>
    <message>
        <source>Verifying write failed. Contents of SD card is different from what was written to it.</source>
        <translation>Overenie zápisu zlyhalo. Obsah SD karty sa líši od toho, čo sa na ňu zapísalo.</translation>
    </message>
    <message>
        <source>The storage device &apos;%1&apos; is still in use: a file system on it is mounted or another program has it open. Close what uses it and try again.</source>
        <translation>Úložné zariadenie „%1“ sa stále používa: je na ňom pripojený súborový systém alebo ho má otvorené iný program. Zatvorte, čo ho používa, a skúste to znova.</translation>
    </message>
    <message>
        <source>Not enough memory to customize the image</source>
        <translation>Na prispôsobenie obrazu nie je dosť pamäte</translation>
    </message>
    <message>
        <source>Customizing the image failed</source>
        <translation>Prispôsobenie obrazu zlyhalo</translation>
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
        <translation>Pripojené ako %1</translation>
    </message>
    <message>
        <source>[WRITE PROTECTED]</source>
        <translation>[CHRÁNENÉ PROTI ZÁPISU]</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>SYSTÉMOVÝ</translation>
    </message>
</context>
<context>
    <name>DriveFormatThread</name>
    <message>
        <source>Error formatting (through udisks2)</source>
        <translation>Chyba pri formátovaní (cez udisks2)</translation>
    </message>
    <message>
        <source>Partitioning did not create expected FAT partition %1</source>
        <translation>Rozdelenie na oddiely nevytvorilo očakávaný oddiel FAT %1</translation>
    </message>
    <message>
        <source>Error starting sfdisk</source>
        <translation>Chyba pri spúšťaní sfdisk</translation>
    </message>
    <message>
        <source>Error partitioning: %1</source>
        <translation>Chyba pri rozdeľovaní na oddiely: %1</translation>
    </message>
    <message>
        <source>Error starting mkfs.fat</source>
        <translation>Chyba pri spúšťaní mkfs.fat</translation>
    </message>
    <message>
        <source>Error running mkfs.fat: %1</source>
        <translation>Chyba pri behu mkfs.fat: %1</translation>
    </message>
</context>
<context>
    <name>Drivelist</name>
    <message>
        <source>Internal SD card reader</source>
        <translation>Interná čítačka SD kariet</translation>
    </message>
</context>
<context>
    <name>GeneralOptionsPage</name>
    <message>
        <source>Set hostname:</source>
        <translation>Názov hostiteľa:</translation>
    </message>
    <message>
        <source>Set username and password</source>
        <translation>Nastaviť meno a heslo používateľa</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Meno používateľa:</translation>
    </message>
    <message>
        <source>Password is required!</source>
        <translation>Heslo je povinné!</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Configure wireless LAN</source>
        <translation>Nastaviť bezdrôtovú sieť</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Wireless LAN password</source>
        <translation>Heslo bezdrôtovej siete</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Zobraziť heslo</translation>
    </message>
    <message>
        <source>Hidden SSID</source>
        <translation>Skryté SSID</translation>
    </message>
    <message>
        <source>Wireless LAN country:</source>
        <translation>Krajina bezdrôtovej siete:</translation>
    </message>
    <message>
        <source>Set locale settings</source>
        <translation>Nastaviť miestne nastavenia</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Časové pásmo:</translation>
    </message>
    <message>
        <source>Keyboard layout:</source>
        <translation>Rozloženie klávesnice:</translation>
    </message>
    <message>
        <source>Set Disk Encryption (Cryptsetup)</source>
        <translation>Šifrovanie disku (Cryptsetup)</translation>
    </message>
    <message>
        <source>Disk Password:</source>
        <translation>Heslo disku:</translation>
    </message>
    <message>
        <source>Write sdcard&apos;s image to eMMC on first boot</source>
        <translation>Pri prvom spustení zapísať obraz SD karty do eMMC</translation>
    </message>
    <message>
        <source>The SSID must be 1 to 32 bytes long, without line breaks or other control characters.</source>
        <translation>SSID musí mať 1 až 32 bajtov, bez zalomení riadkov a iných riadiacich znakov.</translation>
    </message>
    <message>
        <source>The saved key belongs to the previous SSID: enter the password again.</source>
        <translation>Uložený kľúč patrí k predchádzajúcemu SSID: zadajte heslo znova.</translation>
    </message>
</context>
<context>
    <name>ImPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
</context>
<context>
    <name>ImageFileDialog</name>
    <message>
        <source>Select image</source>
        <translation>Vybrať obraz</translation>
    </message>
</context>
<context>
    <name>JobButtons</name>
    <message>
        <source>CANCEL WRITE</source>
        <translation>ZRUŠIŤ ZÁPIS</translation>
    </message>
    <message>
        <source>CANCEL VERIFY</source>
        <translation>ZRUŠIŤ OVERENIE</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ďalej</translation>
    </message>
</context>
<context>
    <name>JobPreparation</name>
    <message>
        <source>Authentication failed or was cancelled.&lt;br&gt;DFU operation requires elevated privileges to access the USB device.</source>
        <translation>Overenie zlyhalo alebo bolo zrušené.&lt;br&gt;Operácia DFU potrebuje na prístup k zariadeniu USB zvýšené oprávnenia.</translation>
    </message>
    <message>
        <source>Storage capacity is not large enough.&lt;br&gt;Needs to be at least %1.</source>
        <translation>Kapacita úložiska nestačí.&lt;br&gt;Treba aspoň %1.</translation>
    </message>
    <message>
        <source>Input file is not a valid disk image.&lt;br&gt;File size %1 bytes is not a multiple of 512 bytes.</source>
        <translation>Súbor nie je platný obraz disku.&lt;br&gt;Veľkosť %1 bajtov nie je násobkom 512 bajtov.</translation>
    </message>
    <message>
        <source>Image found in cache, skipping download</source>
        <translation>Obraz sa našiel vo vyrovnávacej pamäti, sťahovanie sa preskočí</translation>
    </message>
</context>
<context>
    <name>JobFollower</name>
    <message>
        <source>Downloading and writing image</source>
        <translation>Sťahovanie a zapisovanie obrazu</translation>
    </message>
</context>
<context>
    <name>JobOptionsPage</name>
    <message>
        <source>Play sound when finished</source>
        <translation>Po dokončení prehrať zvuk</translation>
    </message>
    <message>
        <source>Eject media when finished</source>
        <translation>Po dokončení vysunúť médium</translation>
    </message>
    <message>
        <source>Serial Port </source>
        <translation>Sériový port </translation>
    </message>
    <message>
        <source>Reload the serial ports</source>
        <translation>Znova načítať sériové porty</translation>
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
        <translation>Jazyk: </translation>
    </message>
    <message>
        <source>Keyboard: </source>
        <translation>Klávesnica: </translation>
    </message>
</context>
<context>
    <name>LocalFileExtractThread</name>
    <message>
        <source>opening image file</source>
        <translation>otvára sa súbor obrazu</translation>
    </message>
    <message>
        <source>Error opening image file &apos;%1&apos;: %2</source>
        <translation>Chyba pri otváraní súboru obrazu &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>MsgPopup</name>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ÁNO</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>POKRAČOVAŤ</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>SKONČIŤ</translation>
    </message>
</context>
<context>
    <name>NetworkBootImageSink</name>
    <message>
        <source>Error writing file to disk</source>
        <translation>Chyba pri zápise súboru na disk</translation>
    </message>
</context>
<context>
    <name>OptionsPopup</name>
    <message>
        <source>OS Customization</source>
        <translation>Prispôsobenie OS</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Všeobecné</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Služby</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ULOŽIŤ</translation>
    </message>
</context>
<context>
    <name>OsDelegate</name>
    <message>
        <source>Website of %1</source>
        <translation>Webová stránka %1</translation>
    </message>
    <message>
        <source>Released: %1</source>
        <translation>Vydané: %1</translation>
    </message>
    <message>
        <source>Cached on your computer</source>
        <translation>Vo vyrovnávacej pamäti počítača</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Miestny súbor</translation>
    </message>
    <message>
        <source>Online - %1 download</source>
        <translation>Online – stiahnutie %1</translation>
    </message>
</context>
<context>
    <name>OsPopup</name>
    <message>
        <source>Operating System</source>
        <translation>Operačný systém</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Go back to main menu</source>
        <translation>Späť do hlavnej ponuky</translation>
    </message>
</context>
<context>
    <name>PolkitAction</name>
    <message>
        <source>Serve a board&apos;s boot files over the network</source>
        <translation>Poskytovanie zavádzacích súborov dosky cez sieť</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to configure the Ethernet port towards the board and to serve its boot files and image over DHCP and TFTP while the board is flashed</source>
        <translation>Q5 Orlith Imager potrebuje oprávnenia správcu na nastavenie ethernetového portu pripojeného k doske a na poskytovanie jej zavádzacích súborov a obrazu cez DHCP a TFTP počas zapisovania dosky</translation>
    </message>
    <message>
        <source>Give users access to boards in USB flashing mode</source>
        <translation>Udelenie prístupu používateľom k doskám v režime zapisovania cez USB</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to install a udev rule (/etc/udev/rules.d/60-q5-orl-imager-dfu.rules) that lets you flash AM62x boards connected over USB</source>
        <translation>Q5 Orlith Imager potrebuje oprávnenia správcu na inštaláciu pravidla udev (/etc/udev/rules.d/60-q5-orl-imager-dfu.rules), ktoré vám umožní zapisovať dosky AM62x pripojené cez USB</translation>
    </message>
</context>
<context>
    <name>ProgressDisplay</name>
    <message>
        <source>Starting DFU operation...</source>
        <translation>Spúšťa sa operácia DFU...</translation>
    </message>
    <message>
        <source>Preparing to write...</source>
        <translation>Pripravuje sa zápis...</translation>
    </message>
    <message>
        <source>Waiting for authentication to access USB device...</source>
        <translation>Čaká sa na povolenie prístupu k zariadeniu USB...</translation>
    </message>
    <message>
        <source>Downloading... %1%</source>
        <translation>Sťahuje sa... %1%</translation>
    </message>
    <message>
        <source>Preparing image... %1%</source>
        <translation>Pripravuje sa obraz... %1%</translation>
    </message>
    <message>
        <source>Writing... %1%</source>
        <translation>Zapisuje sa... %1%</translation>
    </message>
    <message>
        <source>Sending... %1%</source>
        <translation>Odosiela sa... %1%</translation>
    </message>
    <message>
        <source>Verifying... %1%</source>
        <translation>Overuje sa... %1%</translation>
    </message>
    <message>
        <source>Preparing to write... (%1)</source>
        <translation>Pripravuje sa zápis... (%1)</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>Dokončuje sa...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Ruší sa...</translation>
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
        <translation>Povoliť SSH</translation>
    </message>
    <message>
        <source>Use password authentication</source>
        <translation>Použiť overenie heslom</translation>
    </message>
    <message>
        <source>Allow public-key authentication only</source>
        <translation>Povoliť iba overenie verejným kľúčom</translation>
    </message>
    <message>
        <source>Set authorized_keys for &apos;%1&apos;:</source>
        <translation>authorized_keys pre „%1“:</translation>
    </message>
    <message>
        <source>SSH public key %1</source>
        <translation>Verejný kľúč SSH %1</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>Odstrániť kľúč</translation>
    </message>
    <message>
        <source>Delete Key %1</source>
        <translation>Odstrániť kľúč %1</translation>
    </message>
    <message>
        <source>Add SSH Key</source>
        <translation>Pridať kľúč SSH</translation>
    </message>
    <message>
        <source>RUN SSH-KEYGEN</source>
        <translation>SPUSTIŤ SSH-KEYGEN</translation>
    </message>
    <message>
        <source>Enable VNC</source>
        <translation>Povoliť VNC</translation>
    </message>
    <message>
        <source>VNC Password is required!</source>
        <translation>Heslo VNC je povinné!</translation>
    </message>
    <message>
        <source>VNC Password:</source>
        <translation>Heslo VNC:</translation>
    </message>
    <message>
        <source>Gadgets</source>
        <translation>Gadgety</translation>
    </message>
    <message>
        <source>Enable Storage Gadget</source>
        <translation>Povoliť úložný gadget</translation>
    </message>
    <message>
        <source>Enable Ethernet Gadget</source>
        <translation>Povoliť ethernetový gadget</translation>
    </message>
    <message>
        <source>Enable Serial Gadgets</source>
        <translation>Povoliť sériové gadgety</translation>
    </message>
</context>
<context>
    <name>StoragePopup</name>
    <message>
        <source>Storage</source>
        <translation>Úložisko</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>Režim DFU (eMMC)</translation>
    </message>
    <message>
        <source>Program the device via USB DFU (Device Firmware Update)</source>
        <translation>Naprogramovať zariadenie cez USB DFU (Device Firmware Update)</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>Sieťové zavedenie</translation>
    </message>
    <message>
        <source>Writes the image to the card&apos;s internal eMMC memory over the network</source>
        <translation>Zapíše obraz do internej pamäte eMMC dosky cez sieť</translation>
    </message>
    <message>
        <source>No storage devices found</source>
        <translation>Nenašli sa žiadne úložné zariadenia</translation>
    </message>
    <message>
        <source>Exclude System Drives</source>
        <translation>Vynechať systémové disky</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Transfer cancelled</source>
        <translation>Prenos zrušený</translation>
    </message>
    <message>
        <source>Cannot find serial port!</source>
        <translation>Sériový port sa nenašiel!</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Súbor nemožno otvoriť: %1</translation>
    </message>
    <message>
        <source>Unable to open port: %1</source>
        <translation>Port nemožno otvoriť: %1</translation>
    </message>
    <message>
        <source>Status timeout</source>
        <translation>Vypršal čas čakania na stav</translation>
    </message>
    <message>
        <source>Block %1 was refused %2 times</source>
        <translation>Blok %1 bol odmietnutý %2-krát</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Vypršal čas</translation>
    </message>
    <message>
        <source>Incorrect start of XMODEM transmission (0x%1)</source>
        <translation>Nesprávny začiatok prenosu XMODEM (0x%1)</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>Súbor nemožno prečítať: %1</translation>
    </message>
</context>
<context>
    <name>WriteInPlaceThread</name>
    <message>
        <source>Process cancelled by user. Please power cycle the board before retrying!</source>
        <translation>Proces zrušil používateľ. Pred ďalším pokusom dosku vypnite a znova zapnite!</translation>
    </message>
    <message>
        <source>Uniflash not supported for this board. This error indicates corrupted json configuration!</source>
        <translation>Uniflash nie je pre túto dosku podporovaný. Táto chyba znamená poškodenú konfiguráciu JSON!</translation>
    </message>
    <message>
        <source>Failed downloading boot files!</source>
        <translation>Zavádzacie súbory sa nepodarilo stiahnuť!</translation>
    </message>
    <message>
        <source>Downloading boot files</source>
        <translation>Sťahujú sa zavádzacie súbory</translation>
    </message>
    <message>
        <source>Timeout while downloading boot files!</source>
        <translation>Pri sťahovaní zavádzacích súborov vypršal čas!</translation>
    </message>
    <message>
        <source>Error comm start with netfeeder server</source>
        <translation>Chyba pri začatí komunikácie so serverom netfeeder</translation>
    </message>
    <message>
        <source>Netfeeder binary not found. Probably package corrupted!</source>
        <translation>Program netfeeder sa nenašiel. Balík je pravdepodobne poškodený!</translation>
    </message>
    <message>
        <source>Downloading image</source>
        <translation>Sťahuje sa obraz</translation>
    </message>
    <message>
        <source>Download extract failed!</source>
        <translation>Stiahnutie a rozbalenie zlyhalo!</translation>
    </message>
    <message>
        <source>The board is awaiting to boot</source>
        <translation>Doska čaká na spustenie</translation>
    </message>
    <message>
        <source>Error connecting Netfeeder server</source>
        <translation>Chyba pri pripájaní k serveru netfeeder</translation>
    </message>
    <message>
        <source>Error starting communication with board</source>
        <translation>Chyba pri začatí komunikácie s doskou</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Vypršal čas</translation>
    </message>
    <message>
        <source>Error sending file with XMODEM: </source>
        <translation>Chyba pri odosielaní súboru cez XMODEM: </translation>
    </message>
    <message>
        <source>TFTP server failed to send image file!</source>
        <translation>Server TFTP nedokázal odoslať súbor obrazu!</translation>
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
        <translation>Doska</translation>
    </message>
    <message>
        <source>CHOOSE DEVICE</source>
        <translation>VYBRAŤ DOSKU</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Operačný systém</translation>
    </message>
    <message>
        <source>CHOOSE OS</source>
        <translation>VYBRAŤ OS</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Úložisko</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>Režim DFU (eMMC)</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>Sieťové zavedenie</translation>
    </message>
    <message>
        <source>CHOOSE STORAGE</source>
        <translation>VYBRAŤ ÚLOŽISKO</translation>
    </message>
    <message>
        <source>Using custom repository: %1</source>
        <translation>Vlastný repozitár: %1</translation>
    </message>
    <message>
        <source>Network not ready yet</source>
        <translation>Sieť ešte nie je pripravená</translation>
    </message>
    <message>
        <source>Keyboard navigation: &lt;tab&gt; navigate to next button &lt;space&gt; press button/select item &lt;arrow up/down&gt; go up/down in lists</source>
        <translation>Ovládanie klávesnicou: &lt;tab&gt; ďalšie tlačidlo &lt;medzerník&gt; stlačiť tlačidlo/vybrať položku &lt;šípka hore/dole&gt; pohyb v zoznamoch</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Naozaj chcete skončiť?</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager is still busy.&lt;br&gt;Are you sure you want to quit?</source>
        <translation>Q5 Orlith Imager ešte pracuje.&lt;br&gt;Naozaj chcete skončiť?</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>K dispozícii je aktualizácia</translation>
    </message>
    <message>
        <source>There is a newer version of Imager available.&lt;br&gt;Would you like to visit the website to download it?</source>
        <translation>K dispozícii je novšia verzia Imagera.&lt;br&gt;Chcete otvoriť webovú stránku a stiahnuť ju?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Connect an USB stick containing images first.&lt;br&gt;The images must be located in the root folder of the USB stick.</source>
        <translation>Najprv pripojte USB kľúč s obrazmi.&lt;br&gt;Obrazy musia byť v koreňovom priečinku USB kľúča.</translation>
    </message>
    <message>
        <source>Boot Mode Switch</source>
        <translation>Prepínače režimu zavádzania</translation>
    </message>
    <message>
        <source>Configure the boot mode switches for DFU Boot as shown in the image.</source>
        <translation>Nastavte prepínače režimu zavádzania na zavádzanie DFU podľa obrázka.</translation>
    </message>
    <message>
        <source>SD card is write protected.&lt;br&gt;Push the lock switch on the left side of the card upwards, and try again.</source>
        <translation>SD karta je chránená proti zápisu.&lt;br&gt;Posuňte poistku na ľavej strane karty nahor a skúste to znova.</translation>
    </message>
    <message>
        <source>Image will be sent to device via DFU.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>Obraz sa odošle do zariadenia cez DFU.&lt;br&gt;Naozaj chcete pokračovať?</translation>
    </message>
    <message>
        <source>All existing data on &apos;%1&apos; will be erased.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>Všetky údaje na „%1“ sa vymažú.&lt;br&gt;Naozaj chcete pokračovať?</translation>
    </message>
    <message>
        <source>No storage device selected.&lt;br&gt;Please choose a storage device and try again.</source>
        <translation>Nie je vybrané úložné zariadenie.&lt;br&gt;Vyberte úložné zariadenie a skúste to znova.</translation>
    </message>
    <message>
        <source>Write Successful</source>
        <translation>Zápis úspešný</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been erased&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; bolo vymazané&lt;br&gt;&lt;br&gt;Teraz môžete vybrať SD kartu z čítačky</translation>
    </message>
    <message>
        <source>DFU programming completed successfully!&lt;br&gt;&lt;br&gt;After powering off the card, set the boot mode switches to eMMC Boot as shown in the image. Upon restoring power, the system will boot automatically.</source>
        <translation>Programovanie DFU úspešne dokončené!&lt;br&gt;&lt;br&gt;Po vypnutí dosky nastavte prepínače režimu zavádzania na zavádzanie z eMMC podľa obrázka. Po obnovení napájania sa systém spustí sám.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;The process is complete. You can connect to the board via the serial port.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; bolo zapísané na &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;Proces je dokončený. K doske sa môžete pripojiť cez sériový port.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader. With the board powered off, insert the SD card and set the boot mode switches to SD Boot as shown in the image. Upon restoring power, the system will boot from the SD card.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; bolo zapísané na &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;Teraz môžete vybrať SD kartu z čítačky. Pri vypnutej doske vložte SD kartu a nastavte prepínače režimu zavádzania na zavádzanie z SD podľa obrázka. Po obnovení napájania sa systém spustí z SD karty.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; bolo zapísané na &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;Teraz môžete vybrať SD kartu z čítačky</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Format card as FAT32</source>
        <translation>Naformátovať kartu na FAT32</translation>
    </message>
    <message>
        <source>Use custom</source>
        <translation>Vlastný obraz</translation>
    </message>
    <message>
        <source>Select a custom .img from your computer</source>
        <translation>Vybrať vlastný súbor .img z počítača</translation>
    </message>
    <message>
        <source>q5-orl-imager: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); use --cli to write an image from the command line</source>
        <translation>q5-orl-imager: nie je obrazovka, na ktorej by sa otvorilo okno (nie je nastavené DISPLAY ani WAYLAND_DISPLAY); na zápis obrazu z príkazového riadka použite --cli</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Odporúčané)</translation>
    </message>
</context>
</TS>
