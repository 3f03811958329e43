<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>BoardEnvironment</name>
    <message>
        <source>IP: %1</source>
        <translation>IP: %1</translation>
    </message>
    <message>
        <source>Error synchronizing time. Trying again in 3 seconds</source>
        <translation>Error en sincronitzar l&apos;hora. Es tornarà a provar d&apos;aquí a 3 segons</translation>
    </message>
    <message>
        <source>STP is enabled on your Ethernet switch. Getting IP will take long time.</source>
        <translation>L&apos;STP està activat al commutador Ethernet. Obtenir l&apos;adreça IP trigarà molt.</translation>
    </message>
</context>
<context>
    <name>BoardPopup</name>
    <message>
        <source>Board</source>
        <translation>Placa</translation>
    </message>
</context>
<context>
    <name>DfuThread</name>
    <message>
        <source>Cancelled</source>
        <translation>Cancel·lat</translation>
    </message>
    <message>
        <source>Initializing DFU...</source>
        <translation>S&apos;està inicialitzant el DFU...</translation>
    </message>
    <message>
        <source>DFU mode requires an image URL</source>
        <translation>El mode DFU necessita l&apos;URL d&apos;una imatge</translation>
    </message>
    <message>
        <source>Sending image to device (this may take several minutes)...</source>
        <translation>S&apos;està enviant la imatge al dispositiu (pot trigar uns minuts)...</translation>
    </message>
    <message>
        <source>Reading image from cache/local file (no download needed)...</source>
        <translation>S&apos;està llegint la imatge de la memòria cau o d&apos;un fitxer local (no cal baixar-la)...</translation>
    </message>
    <message>
        <source>DFU transfer failed at the end of the image: %1</source>
        <translation>La transferència DFU ha fallat al final de la imatge: %1</translation>
    </message>
    <message>
        <source>Downloading image...</source>
        <translation>S&apos;està baixant la imatge...</translation>
    </message>
    <message>
        <source>Image not found: %1</source>
        <translation>No s&apos;ha trobat la imatge: %1</translation>
    </message>
    <message>
        <source>Fetching bootloader files...</source>
        <translation>S&apos;estan obtenint els fitxers del carregador d&apos;arrencada...</translation>
    </message>
    <message>
        <source>Sending bootloader files...</source>
        <translation>S&apos;estan enviant els fitxers del carregador d&apos;arrencada...</translation>
    </message>
    <message>
        <source>Waiting for device to enter DFU mode...</source>
        <translation>S&apos;està esperant que el dispositiu entri en mode DFU...</translation>
    </message>
    <message>
        <source>Sending %1...</source>
        <translation>S&apos;està enviant %1...</translation>
    </message>
    <message>
        <source>%1 sent</source>
        <translation>%1 enviat</translation>
    </message>
    <message>
        <source>Waiting for device to reconnect...</source>
        <translation>S&apos;està esperant que el dispositiu es torni a connectar...</translation>
    </message>
    <message>
        <source>DFU transfer failed (%1), retrying...</source>
        <translation>La transferència DFU ha fallat (%1), es torna a provar...</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>La transferència DFU ha fallat en enviar %1: %2&lt;br&gt;&lt;br&gt;Apagueu la placa, torneu a posar els commutadors d&apos;arrencada en mode DFU, torneu a connectar l&apos;alimentació i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;%3</source>
        <translation>La transferència DFU ha fallat en enviar %1: %2&lt;br&gt;&lt;br&gt;%3</translation>
    </message>
    <message>
        <source>Device is writing to eMMC (do not power off)...</source>
        <translation>El dispositiu està escrivint a l&apos;eMMC (no l&apos;apagueu)...</translation>
    </message>
    <message>
        <source>The image was written, but the board did not leave USB mass storage mode after it was ejected, so the boot binaries may not have been updated.&lt;br&gt;Power off the board, set the boot switches to DFU mode again and retry.</source>
        <translation>La imatge s&apos;ha escrit, però la placa no ha sortit del mode d&apos;emmagatzematge massiu USB després d&apos;expulsar-la, de manera que potser no s&apos;han actualitzat els binaris d&apos;arrencada.&lt;br&gt;Apagueu la placa, torneu a posar els commutadors d&apos;arrencada en mode DFU i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>The device is still writing to eMMC %1 minutes after the transfer finished.&lt;br&gt;Do NOT power off the board yet: check the serial console and wait until write activity stops.</source>
        <translation>El dispositiu encara escriu a l&apos;eMMC %1 minuts després d&apos;acabar la transferència.&lt;br&gt;NO apagueu encara la placa: mireu la consola sèrie i espereu que s&apos;aturi l&apos;escriptura.</translation>
    </message>
    <message>
        <source>Image written to eMMC successfully! Power off the board and switch the boot mode to eMMC.</source>
        <translation>La imatge s&apos;ha escrit correctament a l&apos;eMMC! Apagueu la placa i canvieu el mode d&apos;arrencada a eMMC.</translation>
    </message>
    <message>
        <source>Sending image: %1 / %2 MB (%3%)</source>
        <translation>S&apos;està enviant la imatge: %1 / %2 MB (%3%)</translation>
    </message>
    <message>
        <source>Failed to create temp file for %1</source>
        <translation>No s&apos;ha pogut crear el fitxer temporal per a %1</translation>
    </message>
    <message>
        <source>Failed to download bootloader file: %1</source>
        <translation>No s&apos;ha pogut baixar el fitxer del carregador d&apos;arrencada: %1</translation>
    </message>
    <message>
        <source>Fetching bootloader list...</source>
        <translation>S&apos;està obtenint la llista de carregadors d&apos;arrencada...</translation>
    </message>
    <message>
        <source>Failed to fetch bootloader list and no fallback hashes available. Check your network connection and try again.</source>
        <translation>No s&apos;ha pogut obtenir la llista de carregadors d&apos;arrencada i no hi ha hashos de reserva. Comproveu la connexió de xarxa i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>Failed to create temporary file for DFU image</source>
        <translation>No s&apos;ha pogut crear el fitxer temporal per a la imatge DFU</translation>
    </message>
    <message>
        <source>Failed to open temporary file for DFU image</source>
        <translation>No s&apos;ha pogut obrir el fitxer temporal de la imatge DFU</translation>
    </message>
    <message>
        <source>Failed to initialise USB: %1</source>
        <translation>No s&apos;ha pogut inicialitzar l&apos;USB: %1</translation>
    </message>
    <message>
        <source>Failed to start the DFU transfer: %1</source>
        <translation>No s&apos;ha pogut iniciar la transferència DFU: %1</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>No s&apos;ha trobat cap dispositiu DFU (VID:0x%1 PID:0x%2 alt:%3) després de %4 intents</translation>
    </message>
    <message>
        <source>Cannot customize this image: no partition table found at its start.</source>
        <translation>No es pot personalitzar aquesta imatge: no hi ha cap taula de particions al principi.</translation>
    </message>
    <message>
        <source>Cannot customize this image: its first partition ends at %1 MB, beyond the %2 MB that can be held back for customization.</source>
        <translation>No es pot personalitzar aquesta imatge: la primera partició acaba a %1 MB, més enllà dels %2 MB que es poden reservar per a la personalització.</translation>
    </message>
    <message>
        <source>Failed to create temporary file for customizing the image: %1</source>
        <translation>No s&apos;ha pogut crear el fitxer temporal per personalitzar la imatge: %1</translation>
    </message>
    <message>
        <source>Failed to open temporary file for customizing the image: %1</source>
        <translation>No s&apos;ha pogut obrir el fitxer temporal per personalitzar la imatge: %1</translation>
    </message>
    <message>
        <source>Error writing temporary file for customizing the image: %1</source>
        <translation>Error en escriure el fitxer temporal per personalitzar la imatge: %1</translation>
    </message>
    <message>
        <source>Failed to read back the customized image: %1</source>
        <translation>No s&apos;ha pogut tornar a llegir la imatge personalitzada: %1</translation>
    </message>
    <message>
        <source>DFU transfer failed: %1</source>
        <translation>La transferència DFU ha fallat: %1</translation>
    </message>
    <message>
        <source>Download corrupt. Hash does not match.&lt;br&gt;The data already sent to the board is incomplete: write the image again before booting it.</source>
        <translation>La baixada està malmesa. El hash no coincideix.&lt;br&gt;Les dades ja enviades a la placa són incompletes: torneu a escriure la imatge abans d&apos;arrencar-la.</translation>
    </message>
    <message>
        <source>Customizing image...</source>
        <translation>S&apos;està personalitzant la imatge...</translation>
    </message>
    <message>
        <source>Failed to reopen image for customization: %1</source>
        <translation>No s&apos;ha pogut tornar a obrir la imatge per personalitzar-la: %1</translation>
    </message>
    <message>
        <source>Switching the board to USB mass storage mode...</source>
        <translation>S&apos;està canviant la placa al mode d&apos;emmagatzematge massiu USB...</translation>
    </message>
    <message>
        <source>The board switched to USB mass storage mode, but no disk appeared within %1 seconds.&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>La placa ha passat al mode d&apos;emmagatzematge massiu USB, però no ha aparegut cap disc en %1 segons.&lt;br&gt;&lt;br&gt;Apagueu la placa, torneu a posar els commutadors d&apos;arrencada en mode DFU, torneu a connectar l&apos;alimentació i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>Writing image to the board over USB mass storage...</source>
        <translation>S&apos;està escrivint la imatge a la placa per emmagatzematge massiu USB...</translation>
    </message>
</context>
<context>
    <name>DfuWorkDirectory</name>
    <message>
        <source>could not be created</source>
        <translation>no s&apos;ha pogut crear</translation>
    </message>
    <message>
        <source>is not writable</source>
        <translation>no s&apos;hi pot escriure</translation>
    </message>
    <message>
        <source>is RAM-backed</source>
        <translation>és a la memòria RAM</translation>
    </message>
    <message>
        <source>Could not find a usable temporary directory to extract the image.&lt;br&gt;Tried: %1&lt;br&gt;This is a permissions problem, not a disk space problem.</source>
        <translation>No s&apos;ha trobat cap directori temporal utilitzable per extreure la imatge.&lt;br&gt;S&apos;ha provat: %1&lt;br&gt;És un problema de permisos, no d&apos;espai al disc.</translation>
    </message>
    <message>
        <source>Not enough disk space to customize the image.&lt;br&gt;About %1 MB of free space is needed, but only %2 MB is available.&lt;br&gt;Free up disk space, or write the image without customization.</source>
        <translation>No hi ha prou espai al disc per personalitzar la imatge.&lt;br&gt;Calen uns %1 MB lliures, però només n&apos;hi ha %2 MB.&lt;br&gt;Allibereu espai o escriviu la imatge sense personalització.</translation>
    </message>
</context>
<context>
    <name>DfuWrapper</name>
    <message>
        <source>Failed to initialize libusb: %1</source>
        <translation>No s&apos;ha pogut inicialitzar libusb: %1</translation>
    </message>
    <message>
        <source>DFU not initialized</source>
        <translation>El DFU no està inicialitzat</translation>
    </message>
    <message>
        <source>Device search cancelled by user</source>
        <translation>L&apos;usuari ha cancel·lat la cerca del dispositiu</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>No s&apos;ha trobat cap dispositiu DFU (VID:0x%1 PID:0x%2 alt:%3) després de %4 intents</translation>
    </message>
    <message>
        <source>Failed to open DFU device: %1</source>
        <translation>No s&apos;ha pogut obrir el dispositiu DFU: %1</translation>
    </message>
    <message>
        <source>Found DFU device: %1:%2 alt:%3</source>
        <translation>S&apos;ha trobat un dispositiu DFU: %1:%2 alt:%3</translation>
    </message>
    <message>
        <source>No DFU device</source>
        <translation>No hi ha cap dispositiu DFU</translation>
    </message>
    <message>
        <source>Cannot claim interface: %1</source>
        <translation>No es pot reclamar la interfície: %1</translation>
    </message>
    <message>
        <source>Cannot set alternate interface: %1</source>
        <translation>No es pot establir la interfície alternativa: %1</translation>
    </message>
    <message>
        <source>Error getting DFU status: %1</source>
        <translation>Error en obtenir l&apos;estat DFU: %1</translation>
    </message>
    <message>
        <source>Failed to load file: %1</source>
        <translation>No s&apos;ha pogut carregar el fitxer: %1</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>S&apos;està baixant %1...</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>La baixada ha fallat: %1</translation>
    </message>
    <message>
        <source>Image size is not known, cannot transfer</source>
        <translation>No se sap la mida de la imatge, no es pot transferir</translation>
    </message>
    <message>
        <source>Streaming %1 MB to device (this may take several minutes)...</source>
        <translation>S&apos;estan enviant %1 MB al dispositiu (pot trigar uns minuts)...</translation>
    </message>
    <message>
        <source>Transfer has not been started</source>
        <translation>La transferència no s&apos;ha iniciat</translation>
    </message>
    <message>
        <source>Transfer overran the declared image size of %1 bytes</source>
        <translation>La transferència ha superat la mida declarada de la imatge, de %1 bytes</translation>
    </message>
    <message>
        <source>Failed to open file: %1</source>
        <translation>No s&apos;ha pogut obrir el fitxer: %1</translation>
    </message>
    <message>
        <source>Image file is empty, cannot transfer</source>
        <translation>El fitxer d&apos;imatge és buit, no es pot transferir</translation>
    </message>
    <message>
        <source>File read error during streaming</source>
        <translation>Error de lectura del fitxer durant la transmissió</translation>
    </message>
    <message>
        <source>Transfer cancelled by user</source>
        <translation>L&apos;usuari ha cancel·lat la transferència</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>Error de baixada: %1</translation>
    </message>
    <message>
        <source>DFU device error: state=%1 status=%2</source>
        <translation>Error del dispositiu DFU: estat=%1 situació=%2</translation>
    </message>
    <message>
        <source>Device had a stale DFU session, restarting transfer from the beginning...</source>
        <translation>El dispositiu tenia una sessió DFU antiga; es reinicia la transferència des del principi...</translation>
    </message>
    <message>
        <source>Transferred %1 / %2 MB...</source>
        <translation>Transferits %1 / %2 MB...</translation>
    </message>
    <message>
        <source>Status poll error: %1</source>
        <translation>Error en consultar l&apos;estat: %1</translation>
    </message>
    <message>
        <source>Device disconnected unexpectedly during manifest phase</source>
        <translation>El dispositiu s&apos;ha desconnectat inesperadament durant la fase de manifest</translation>
    </message>
    <message>
        <source>DFU error in manifest phase: status=%1</source>
        <translation>Error DFU a la fase de manifest: estat=%1</translation>
    </message>
    <message>
        <source>Device stayed in state %1 for more than %2 seconds</source>
        <translation>El dispositiu s&apos;ha quedat a l&apos;estat %1 més de %2 segons</translation>
    </message>
    <message>
        <source>Transfer incomplete: sent %1 of %2 bytes</source>
        <translation>Transferència incompleta: s&apos;han enviat %1 de %2 bytes</translation>
    </message>
    <message>
        <source>Waiting for device to complete writing...</source>
        <translation>S&apos;està esperant que el dispositiu acabi d&apos;escriure...</translation>
    </message>
    <message>
        <source>Triggering eMMC boot partition write...</source>
        <translation>S&apos;està iniciant l&apos;escriptura de la partició d&apos;arrencada de l&apos;eMMC...</translation>
    </message>
    <message>
        <source>File is empty, nothing to send: %1</source>
        <translation>El fitxer és buit, no hi ha res a enviar: %1</translation>
    </message>
    <message>
        <source>More than one DFU device offers %1 (at USB %2 and %3); connect only the board to flash</source>
        <translation>Més d&apos;un dispositiu DFU ofereix %1 (a l&apos;USB %2 i %3); connecteu només la placa que voleu programar</translation>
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
        <translation>Error en extreure l&apos;arxiu: %1</translation>
    </message>
    <message>
        <source>Error mounting FAT32 partition</source>
        <translation>Error en muntar la partició FAT32</translation>
    </message>
    <message>
        <source>Operating system did not mount FAT32 partition</source>
        <translation>El sistema operatiu no ha muntat la partició FAT32</translation>
    </message>
    <message>
        <source>Error changing to directory &apos;%1&apos;</source>
        <translation>Error en canviar al directori «%1»</translation>
    </message>
    <message>
        <source>Not enough space in the temporary directory for the 7-Zip archive</source>
        <translation>No hi ha prou espai al directori temporal per a l&apos;arxiu 7-Zip</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Download corrupt. Hash does not match</source>
        <translation>La baixada està malmesa. El hash no coincideix</translation>
    </message>
    <message>
        <source>Error downloading: %1</source>
        <translation>Error en baixar: %1</translation>
    </message>
    <message>
        <source>starting download</source>
        <translation>s&apos;està iniciant la baixada</translation>
    </message>
    <message>
        <source>unmounting drive</source>
        <translation>s&apos;està desmuntant la unitat</translation>
    </message>
    <message>
        <source>opening drive</source>
        <translation>s&apos;està obrint la unitat</translation>
    </message>
    <message>
        <source>Cannot open storage device &apos;%1&apos;.</source>
        <translation>No es pot obrir el dispositiu d&apos;emmagatzematge «%1».</translation>
    </message>
    <message>
        <source>discarding existing data on drive</source>
        <translation>s&apos;estan descartant les dades existents de la unitat</translation>
    </message>
    <message>
        <source>zeroing out first and last MB of drive</source>
        <translation>s&apos;estan posant a zero el primer i l&apos;últim MB de la unitat</translation>
    </message>
    <message>
        <source>Write error while zero&apos;ing out MBR</source>
        <translation>Error d&apos;escriptura en posar a zero l&apos;MBR</translation>
    </message>
    <message>
        <source>Write error while trying to zero out last part of card.&lt;br&gt;Card could be advertising wrong capacity (possible counterfeit).</source>
        <translation>Error d&apos;escriptura en intentar posar a zero l&apos;última part de la targeta.&lt;br&gt;Pot ser que la targeta anunciï una capacitat falsa (possible falsificació).</translation>
    </message>
    <message>
        <source>Error writing file to disk</source>
        <translation>Error en escriure el fitxer al disc</translation>
    </message>
    <message>
        <source>Error writing to storage (while flushing)</source>
        <translation>Error en escriure a l&apos;emmagatzematge (en buidar la memòria intermèdia)</translation>
    </message>
    <message>
        <source>Error writing to storage (while fsync)</source>
        <translation>Error en escriure a l&apos;emmagatzematge (durant fsync)</translation>
    </message>
    <message>
        <source>Error writing first block (partition table)</source>
        <translation>Error en escriure el primer bloc (taula de particions)</translation>
    </message>
    <message>
        <source>Customizing image</source>
        <translation>S&apos;està personalitzant la imatge</translation>
    </message>
    <message>
        <source>Error reading from storage.&lt;br&gt;SD card may be broken.</source>
        <translation>Error en llegir de l&apos;emmagatzematge.&lt;br&gt;Pot ser que la targeta SD estigui malmesa.</translation>
    </message>
    <message>
        <source>Verifying write failed. Contents of SD card is different from what was written to it.</source>
        <translation>La verificació de l&apos;escriptura ha fallat. El contingut de la targeta SD és diferent del que s&apos;hi ha escrit.</translation>
    </message>
    <message>
        <source>The storage device &apos;%1&apos; is still in use: a file system on it is mounted or another program has it open. Close what uses it and try again.</source>
        <translation>El dispositiu d&apos;emmagatzematge «%1» encara està en ús: hi ha un sistema de fitxers muntat o un altre programa el té obert. Tanqueu el que l&apos;utilitza i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>Not enough memory to customize the image</source>
        <translation>No hi ha prou memòria per personalitzar la imatge</translation>
    </message>
    <message>
        <source>Customizing the image failed</source>
        <translation>La personalització de la imatge ha fallat</translation>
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
        <translation>Muntat com a %1</translation>
    </message>
    <message>
        <source>[WRITE PROTECTED]</source>
        <translation>[PROTEGIT CONTRA ESCRIPTURA]</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>SISTEMA</translation>
    </message>
</context>
<context>
    <name>DriveFormatThread</name>
    <message>
        <source>Error formatting (through udisks2)</source>
        <translation>Error en formatar (mitjançant udisks2)</translation>
    </message>
    <message>
        <source>Partitioning did not create expected FAT partition %1</source>
        <translation>La partició no ha creat la partició FAT esperada %1</translation>
    </message>
    <message>
        <source>Error starting sfdisk</source>
        <translation>Error en iniciar sfdisk</translation>
    </message>
    <message>
        <source>Error partitioning: %1</source>
        <translation>Error en crear les particions: %1</translation>
    </message>
    <message>
        <source>Error starting mkfs.fat</source>
        <translation>Error en iniciar mkfs.fat</translation>
    </message>
    <message>
        <source>Error running mkfs.fat: %1</source>
        <translation>Error en executar mkfs.fat: %1</translation>
    </message>
</context>
<context>
    <name>Drivelist</name>
    <message>
        <source>Internal SD card reader</source>
        <translation>Lector de targetes SD intern</translation>
    </message>
</context>
<context>
    <name>GeneralOptionsPage</name>
    <message>
        <source>Set hostname:</source>
        <translation>Nom de l&apos;amfitrió:</translation>
    </message>
    <message>
        <source>Set username and password</source>
        <translation>Defineix l&apos;usuari i la contrasenya</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuari:</translation>
    </message>
    <message>
        <source>Password is required!</source>
        <translation>Cal una contrasenya!</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contrasenya:</translation>
    </message>
    <message>
        <source>Configure wireless LAN</source>
        <translation>Configura la xarxa sense fil</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Wireless LAN password</source>
        <translation>Contrasenya de la xarxa sense fil</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostra la contrasenya</translation>
    </message>
    <message>
        <source>Hidden SSID</source>
        <translation>SSID ocult</translation>
    </message>
    <message>
        <source>Wireless LAN country:</source>
        <translation>País de la xarxa sense fil:</translation>
    </message>
    <message>
        <source>Set locale settings</source>
        <translation>Defineix la configuració regional</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Fus horari:</translation>
    </message>
    <message>
        <source>Keyboard layout:</source>
        <translation>Disposició del teclat:</translation>
    </message>
    <message>
        <source>Set Disk Encryption (Cryptsetup)</source>
        <translation>Xifra el disc (Cryptsetup)</translation>
    </message>
    <message>
        <source>Disk Password:</source>
        <translation>Contrasenya del disc:</translation>
    </message>
    <message>
        <source>Write sdcard&apos;s image to eMMC on first boot</source>
        <translation>Copia la imatge de la targeta SD a l&apos;eMMC en la primera arrencada</translation>
    </message>
    <message>
        <source>The SSID must be 1 to 32 bytes long, without line breaks or other control characters.</source>
        <translation>L'SSID ha de tenir d'1 a 32 bytes, sense salts de línia ni altres caràcters de control.</translation>
    </message>
    <message>
        <source>The saved key belongs to the previous SSID: enter the password again.</source>
        <translation>La clau desada pertany a l'SSID anterior: torneu a introduir la contrasenya.</translation>
    </message>
</context>
<context>
    <name>ImPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
</context>
<context>
    <name>ImageFileDialog</name>
    <message>
        <source>Select image</source>
        <translation>Tria una imatge</translation>
    </message>
</context>
<context>
    <name>JobButtons</name>
    <message>
        <source>CANCEL WRITE</source>
        <translation>CANCEL·LA L&apos;ESCRIPTURA</translation>
    </message>
    <message>
        <source>CANCEL VERIFY</source>
        <translation>CANCEL·LA LA VERIFICACIÓ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Següent</translation>
    </message>
</context>
<context>
    <name>JobPreparation</name>
    <message>
        <source>Authentication failed or was cancelled.&lt;br&gt;DFU operation requires elevated privileges to access the USB device.</source>
        <translation>L&apos;autenticació ha fallat o s&apos;ha cancel·lat.&lt;br&gt;L&apos;operació DFU necessita privilegis elevats per accedir al dispositiu USB.</translation>
    </message>
    <message>
        <source>Storage capacity is not large enough.&lt;br&gt;Needs to be at least %1.</source>
        <translation>La capacitat d&apos;emmagatzematge no és suficient.&lt;br&gt;Calen almenys %1.</translation>
    </message>
    <message>
        <source>Input file is not a valid disk image.&lt;br&gt;File size %1 bytes is not a multiple of 512 bytes.</source>
        <translation>El fitxer no és una imatge de disc vàlida.&lt;br&gt;La mida de %1 bytes no és múltiple de 512 bytes.</translation>
    </message>
    <message>
        <source>Image found in cache, skipping download</source>
        <translation>S&apos;ha trobat la imatge a la memòria cau, s&apos;omet la baixada</translation>
    </message>
</context>
<context>
    <name>JobFollower</name>
    <message>
        <source>Downloading and writing image</source>
        <translation>Descarregant i escrivint la imatge</translation>
    </message>
</context>
<context>
    <name>JobOptionsPage</name>
    <message>
        <source>Play sound when finished</source>
        <translation>Reprodueix un so en acabar</translation>
    </message>
    <message>
        <source>Eject media when finished</source>
        <translation>Expulsa el suport en acabar</translation>
    </message>
    <message>
        <source>Serial Port </source>
        <translation>Port sèrie </translation>
    </message>
    <message>
        <source>Reload the serial ports</source>
        <translation>Torna a llegir els ports sèrie</translation>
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
        <translation>Idioma: </translation>
    </message>
    <message>
        <source>Keyboard: </source>
        <translation>Teclat: </translation>
    </message>
</context>
<context>
    <name>LocalFileExtractThread</name>
    <message>
        <source>opening image file</source>
        <translation>s&apos;està obrint el fitxer d&apos;imatge</translation>
    </message>
    <message>
        <source>Error opening image file &apos;%1&apos;: %2</source>
        <translation>Error en obrir el fitxer d&apos;imatge &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>MsgPopup</name>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUA</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>SURT</translation>
    </message>
</context>
<context>
    <name>NetworkBootImageSink</name>
    <message>
        <source>Error writing file to disk</source>
        <translation>Error en escriure el fitxer al disc</translation>
    </message>
</context>
<context>
    <name>OptionsPopup</name>
    <message>
        <source>OS Customization</source>
        <translation>Personalització del SO</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Serveis</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcions</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>DESA</translation>
    </message>
</context>
<context>
    <name>OsDelegate</name>
    <message>
        <source>Website of %1</source>
        <translation>Lloc web de %1</translation>
    </message>
    <message>
        <source>Released: %1</source>
        <translation>Publicat: %1</translation>
    </message>
    <message>
        <source>Cached on your computer</source>
        <translation>A la memòria cau de l&apos;ordinador</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Fitxer local</translation>
    </message>
    <message>
        <source>Online - %1 download</source>
        <translation>En línia: baixada de %1</translation>
    </message>
</context>
<context>
    <name>OsPopup</name>
    <message>
        <source>Operating System</source>
        <translation>Sistema operatiu</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Enrere</translation>
    </message>
    <message>
        <source>Go back to main menu</source>
        <translation>Torna al menú principal</translation>
    </message>
</context>
<context>
    <name>PolkitAction</name>
    <message>
        <source>Serve a board&apos;s boot files over the network</source>
        <translation>Servir per la xarxa els fitxers d&apos;arrencada d&apos;una placa</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to configure the Ethernet port towards the board and to serve its boot files and image over DHCP and TFTP while the board is flashed</source>
        <translation>El Q5 Orlith Imager necessita drets d&apos;administrador per configurar el port Ethernet que va a la placa i servir-ne els fitxers d&apos;arrencada i la imatge per DHCP i TFTP mentre s&apos;escriu la placa</translation>
    </message>
    <message>
        <source>Give users access to boards in USB flashing mode</source>
        <translation>Donar als usuaris accés a les plaques en mode d&apos;escriptura per USB</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to install a udev rule (/etc/udev/rules.d/60-q5-orl-imager-dfu.rules) that lets you flash AM62x boards connected over USB</source>
        <translation>El Q5 Orlith Imager necessita drets d&apos;administrador per instal·lar una regla d&apos;udev (/etc/udev/rules.d/60-q5-orl-imager-dfu.rules) que us permet escriure plaques AM62x connectades per USB</translation>
    </message>
</context>
<context>
    <name>ProgressDisplay</name>
    <message>
        <source>Starting DFU operation...</source>
        <translation>S&apos;està iniciant l&apos;operació DFU...</translation>
    </message>
    <message>
        <source>Preparing to write...</source>
        <translation>S&apos;està preparant l&apos;escriptura...</translation>
    </message>
    <message>
        <source>Waiting for authentication to access USB device...</source>
        <translation>S&apos;espera l&apos;autorització per accedir al dispositiu USB...</translation>
    </message>
    <message>
        <source>Downloading... %1%</source>
        <translation>S&apos;està baixant... %1%</translation>
    </message>
    <message>
        <source>Preparing image... %1%</source>
        <translation>S&apos;està preparant la imatge... %1%</translation>
    </message>
    <message>
        <source>Writing... %1%</source>
        <translation>S&apos;està escrivint... %1%</translation>
    </message>
    <message>
        <source>Sending... %1%</source>
        <translation>S&apos;està enviant... %1%</translation>
    </message>
    <message>
        <source>Verifying... %1%</source>
        <translation>S&apos;està verificant... %1%</translation>
    </message>
    <message>
        <source>Preparing to write... (%1)</source>
        <translation>S&apos;està preparant l&apos;escriptura... (%1)</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>S&apos;està finalitzant...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>S&apos;està cancel·lant...</translation>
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
        <translation>Activa SSH</translation>
    </message>
    <message>
        <source>Use password authentication</source>
        <translation>Usa l&apos;autenticació amb contrasenya</translation>
    </message>
    <message>
        <source>Allow public-key authentication only</source>
        <translation>Permet només l&apos;autenticació amb clau pública</translation>
    </message>
    <message>
        <source>Set authorized_keys for &apos;%1&apos;:</source>
        <translation>authorized_keys per a «%1»:</translation>
    </message>
    <message>
        <source>SSH public key %1</source>
        <translation>Clau pública SSH %1</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>Suprimeix la clau</translation>
    </message>
    <message>
        <source>Delete Key %1</source>
        <translation>Suprimeix la clau %1</translation>
    </message>
    <message>
        <source>Add SSH Key</source>
        <translation>Afegeix una clau SSH</translation>
    </message>
    <message>
        <source>RUN SSH-KEYGEN</source>
        <translation>EXECUTA SSH-KEYGEN</translation>
    </message>
    <message>
        <source>Enable VNC</source>
        <translation>Activa VNC</translation>
    </message>
    <message>
        <source>VNC Password is required!</source>
        <translation>Cal una contrasenya VNC!</translation>
    </message>
    <message>
        <source>VNC Password:</source>
        <translation>Contrasenya VNC:</translation>
    </message>
    <message>
        <source>Gadgets</source>
        <translation>Gadgets</translation>
    </message>
    <message>
        <source>Enable Storage Gadget</source>
        <translation>Activa el gadget d&apos;emmagatzematge</translation>
    </message>
    <message>
        <source>Enable Ethernet Gadget</source>
        <translation>Activa el gadget Ethernet</translation>
    </message>
    <message>
        <source>Enable Serial Gadgets</source>
        <translation>Activa els gadgets sèrie</translation>
    </message>
</context>
<context>
    <name>StoragePopup</name>
    <message>
        <source>Storage</source>
        <translation>Emmagatzematge</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>Mode DFU (eMMC)</translation>
    </message>
    <message>
        <source>Program the device via USB DFU (Device Firmware Update)</source>
        <translation>Programa el dispositiu per USB DFU (Device Firmware Update)</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>Arrencada per xarxa</translation>
    </message>
    <message>
        <source>Writes the image to the card&apos;s internal eMMC memory over the network</source>
        <translation>Escriu la imatge a la memòria eMMC interna de la placa per la xarxa</translation>
    </message>
    <message>
        <source>No storage devices found</source>
        <translation>No s&apos;ha trobat cap dispositiu d&apos;emmagatzematge</translation>
    </message>
    <message>
        <source>Exclude System Drives</source>
        <translation>Exclou les unitats del sistema</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Transfer cancelled</source>
        <translation>Transferència cancel·lada</translation>
    </message>
    <message>
        <source>Cannot find serial port!</source>
        <translation>No es troba el port sèrie!</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>No es pot obrir el fitxer: %1</translation>
    </message>
    <message>
        <source>Unable to open port: %1</source>
        <translation>No es pot obrir el port: %1</translation>
    </message>
    <message>
        <source>Status timeout</source>
        <translation>S&apos;ha esgotat el temps d&apos;espera de l&apos;estat</translation>
    </message>
    <message>
        <source>Block %1 was refused %2 times</source>
        <translation>El bloc %1 s&apos;ha rebutjat %2 vegades</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Temps d&apos;espera esgotat</translation>
    </message>
    <message>
        <source>Incorrect start of XMODEM transmission (0x%1)</source>
        <translation>Inici incorrecte de la transmissió XMODEM (0x%1)</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>No es pot llegir el fitxer: %1</translation>
    </message>
</context>
<context>
    <name>WriteInPlaceThread</name>
    <message>
        <source>Process cancelled by user. Please power cycle the board before retrying!</source>
        <translation>L&apos;usuari ha cancel·lat el procés. Apagueu i torneu a encendre la placa abans de tornar-ho a provar!</translation>
    </message>
    <message>
        <source>Uniflash not supported for this board. This error indicates corrupted json configuration!</source>
        <translation>Aquesta placa no admet Uniflash. Aquest error indica una configuració JSON malmesa!</translation>
    </message>
    <message>
        <source>Failed downloading boot files!</source>
        <translation>No s&apos;han pogut baixar els fitxers d&apos;arrencada!</translation>
    </message>
    <message>
        <source>Downloading boot files</source>
        <translation>S&apos;estan baixant els fitxers d&apos;arrencada</translation>
    </message>
    <message>
        <source>Timeout while downloading boot files!</source>
        <translation>S&apos;ha esgotat el temps en baixar els fitxers d&apos;arrencada!</translation>
    </message>
    <message>
        <source>Error comm start with netfeeder server</source>
        <translation>Error en iniciar la comunicació amb el servidor netfeeder</translation>
    </message>
    <message>
        <source>Netfeeder binary not found. Probably package corrupted!</source>
        <translation>No s&apos;ha trobat l&apos;executable de netfeeder. Probablement el paquet està malmès!</translation>
    </message>
    <message>
        <source>Downloading image</source>
        <translation>S&apos;està baixant la imatge</translation>
    </message>
    <message>
        <source>Download extract failed!</source>
        <translation>La baixada i extracció han fallat!</translation>
    </message>
    <message>
        <source>The board is awaiting to boot</source>
        <translation>La placa està esperant per arrencar</translation>
    </message>
    <message>
        <source>Error connecting Netfeeder server</source>
        <translation>Error en connectar amb el servidor netfeeder</translation>
    </message>
    <message>
        <source>Error starting communication with board</source>
        <translation>Error en iniciar la comunicació amb la placa</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Temps d&apos;espera esgotat</translation>
    </message>
    <message>
        <source>Error sending file with XMODEM: </source>
        <translation>Error en enviar el fitxer amb XMODEM: </translation>
    </message>
    <message>
        <source>TFTP server failed to send image file!</source>
        <translation>El servidor TFTP no ha pogut enviar el fitxer d&apos;imatge!</translation>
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
        <translation>Placa</translation>
    </message>
    <message>
        <source>CHOOSE DEVICE</source>
        <translation>TRIA LA PLACA</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Sistema operatiu</translation>
    </message>
    <message>
        <source>CHOOSE OS</source>
        <translation>TRIA L&apos;SO</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Emmagatzematge</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>Mode DFU (eMMC)</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>Arrencada per xarxa</translation>
    </message>
    <message>
        <source>CHOOSE STORAGE</source>
        <translation>TRIA L&apos;EMMAGATZEMATGE</translation>
    </message>
    <message>
        <source>Using custom repository: %1</source>
        <translation>Repositori personalitzat: %1</translation>
    </message>
    <message>
        <source>Network not ready yet</source>
        <translation>La xarxa encara no està a punt</translation>
    </message>
    <message>
        <source>Keyboard navigation: &lt;tab&gt; navigate to next button &lt;space&gt; press button/select item &lt;arrow up/down&gt; go up/down in lists</source>
        <translation>Navegació amb teclat: &lt;tab&gt; botó següent &lt;espai&gt; prémer botó/triar element &lt;fletxa amunt/avall&gt; amunt/avall a les llistes</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avís</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Segur que voleu sortir?</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager is still busy.&lt;br&gt;Are you sure you want to quit?</source>
        <translation>Q5 Orlith Imager encara està ocupat.&lt;br&gt;Segur que voleu sortir?</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Hi ha una actualització</translation>
    </message>
    <message>
        <source>There is a newer version of Imager available.&lt;br&gt;Would you like to visit the website to download it?</source>
        <translation>Hi ha una versió més nova d&apos;Imager.&lt;br&gt;Voleu visitar el lloc web per baixar-la?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Connect an USB stick containing images first.&lt;br&gt;The images must be located in the root folder of the USB stick.</source>
        <translation>Connecteu primer una memòria USB amb imatges.&lt;br&gt;Les imatges han d&apos;estar a la carpeta arrel de la memòria USB.</translation>
    </message>
    <message>
        <source>Boot Mode Switch</source>
        <translation>Commutadors del mode d&apos;arrencada</translation>
    </message>
    <message>
        <source>Configure the boot mode switches for DFU Boot as shown in the image.</source>
        <translation>Poseu els commutadors del mode d&apos;arrencada en arrencada DFU com es mostra a la imatge.</translation>
    </message>
    <message>
        <source>SD card is write protected.&lt;br&gt;Push the lock switch on the left side of the card upwards, and try again.</source>
        <translation>La targeta SD està protegida contra escriptura.&lt;br&gt;Pugeu el commutador de bloqueig del costat esquerre de la targeta i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>Image will be sent to device via DFU.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>La imatge s&apos;enviarà al dispositiu per DFU.&lt;br&gt;Segur que voleu continuar?</translation>
    </message>
    <message>
        <source>All existing data on &apos;%1&apos; will be erased.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>S&apos;esborraran totes les dades de «%1».&lt;br&gt;Segur que voleu continuar?</translation>
    </message>
    <message>
        <source>No storage device selected.&lt;br&gt;Please choose a storage device and try again.</source>
        <translation>No s&apos;ha triat cap dispositiu d&apos;emmagatzematge.&lt;br&gt;Trieu un dispositiu d&apos;emmagatzematge i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>Write Successful</source>
        <translation>Escriptura correcta</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been erased&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; s&apos;ha esborrat&lt;br&gt;&lt;br&gt;Ja podeu treure la targeta SD del lector</translation>
    </message>
    <message>
        <source>DFU programming completed successfully!&lt;br&gt;&lt;br&gt;After powering off the card, set the boot mode switches to eMMC Boot as shown in the image. Upon restoring power, the system will boot automatically.</source>
        <translation>Programació DFU completada!&lt;br&gt;&lt;br&gt;Després d&apos;apagar la placa, poseu els commutadors del mode d&apos;arrencada en arrencada eMMC com es mostra a la imatge. En tornar-hi el corrent, el sistema arrencarà sol.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;The process is complete. You can connect to the board via the serial port.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; s&apos;ha escrit a &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;El procés ha acabat. Podeu connectar-vos a la placa pel port sèrie.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader. With the board powered off, insert the SD card and set the boot mode switches to SD Boot as shown in the image. Upon restoring power, the system will boot from the SD card.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; s&apos;ha escrit a &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;Ja podeu treure la targeta SD del lector. Amb la placa apagada, inseriu la targeta SD i poseu els commutadors del mode d&apos;arrencada en arrencada SD com es mostra a la imatge. En tornar-hi el corrent, el sistema arrencarà des de la targeta SD.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; s&apos;ha escrit a &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;Ja podeu treure la targeta SD del lector</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Esborra</translation>
    </message>
    <message>
        <source>Format card as FAT32</source>
        <translation>Formata la targeta com a FAT32</translation>
    </message>
    <message>
        <source>Use custom</source>
        <translation>Imatge pròpia</translation>
    </message>
    <message>
        <source>Select a custom .img from your computer</source>
        <translation>Trieu un fitxer .img de l&apos;ordinador</translation>
    </message>
    <message>
        <source>q5-orl-imager: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); use --cli to write an image from the command line</source>
        <translation>q5-orl-imager: no hi ha cap pantalla on obrir la finestra (no s&apos;ha definit ni DISPLAY ni WAYLAND_DISPLAY); feu servir --cli per escriure una imatge des de la línia d&apos;ordres</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Recomanat)</translation>
    </message>
</context>
</TS>
