<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>DfuWrapper</name>
    <message>
        <source>Failed to initialize libusb: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DFU not initialized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device search cancelled by user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open DFU device: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found DFU device: %1:%2 alt:%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No DFU device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot claim interface: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot set alternate interface: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error getting DFU status: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image size is not known, cannot transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streaming %1 MB to device (this may take several minutes)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer has not been started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer overran the declared image size of %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image file is empty, cannot transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File read error during streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer cancelled by user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DFU device error: state=%1 status=%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device had a stale DFU session, restarting transfer from the beginning...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transferred %1 / %2 MB...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status poll error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device disconnected unexpectedly during manifest phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DFU error in manifest phase: status=%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device stayed in state %1 for more than %2 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer incomplete: sent %1 of %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for device to complete writing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triggering eMMC boot partition write...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadExtractThread</name>
    <message>
        <source>Error extracting archive: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error mounting FAT32 partition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating system did not mount FAT32 partition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error changing to directory &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Download corrupt. Hash does not match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error downloading: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>starting download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unmounting drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opening drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open storage device &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>discarding existing data on drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zeroing out first and last MB of drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write error while zero&apos;ing out MBR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write error while trying to zero out last part of card.&lt;br&gt;Card could be advertising wrong capacity (possible counterfeit).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing file to disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing to storage (while flushing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing to storage (while fsync)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing first block (partition table)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customizing image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error reading from storage.&lt;br&gt;SD card may be broken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying write failed. Contents of SD card is different from what was written to it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DriveFormatThread</name>
    <message>
        <source>Error formatting (through udisks2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partitioning did not create expected FAT partition %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error starting sfdisk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error partitioning: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error starting mkfs.fat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error running mkfs.fat: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Drivelist</name>
    <message>
        <source>Internal SD card reader</source>
        <translation type="unfinished"></translation>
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
    <name>ImageWriter</name>
    <message>
        <source>Flashing a board to %1 is not available in this version.</source>
        <translation>Programar una placa per %1 no està disponible en aquesta versió.</translation>
    </message>
    <message>
        <source>Storage capacity is not large enough.&lt;br&gt;Needs to be at least %1 GB.</source>
        <translation>La capacitat d&apos;emmagatzematge no és suficient.&lt;br&gt;Calen almenys %1 GB.</translation>
    </message>
    <message>
        <source>Input file is not a valid disk image.&lt;br&gt;File size %1 bytes is not a multiple of 512 bytes.</source>
        <translation>El fitxer no és una imatge de disc vàlida.&lt;br&gt;La mida de %1 bytes no és múltiple de 512 bytes.</translation>
    </message>
    <message>
        <source>Image found in cache, skipping download</source>
        <translation>S&apos;ha trobat la imatge a la memòria cau, s&apos;omet la baixada</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Tria una imatge</translation>
    </message>
    <message>
        <source>Downloading and writing image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP: %1</source>
        <translation>IP: %1</translation>
    </message>
    <message>
        <source>Error synchronizing time. Trying again in 3 seconds</source>
        <translation>Error en sincronitzar l&apos;hora. Es tornarà a provar d&apos;aquí a 3 segons</translation>
    </message>
</context>
<context>
    <name>LocalFileExtractThread</name>
    <message>
        <source>opening image file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error opening image file</source>
        <translation type="unfinished"></translation>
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
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Transfer cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find serial port!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open port: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block %1 was refused %2 times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect start of XMODEM transmission (0x%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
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
        <source>Cancelling...</source>
        <translation>S&apos;està cancel·lant...</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>S&apos;està finalitzant...</translation>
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
        <source>Language: </source>
        <translation>Idioma: </translation>
    </message>
    <message>
        <source>Keyboard: </source>
        <translation>Teclat: </translation>
    </message>
    <message>
        <source>Website of %1</source>
        <translation>Lloc web de %1</translation>
    </message>
    <message>
        <source>Released: %1</source>
        <translation>Publicat: %1</translation>
    </message>
    <message>
        <source>Program the device via USB DFU (Device Firmware Update)</source>
        <translation>Programa el dispositiu per USB DFU (Device Firmware Update)</translation>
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
    <message>
        <source>GB</source>
        <translation>GB</translation>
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
        <source>Back</source>
        <translation>Enrere</translation>
    </message>
    <message>
        <source>Go back to main menu</source>
        <translation>Torna al menú principal</translation>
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
        <source>Online - %1 GB download</source>
        <translation>En línia: baixada de %1 GB</translation>
    </message>
    <message>
        <source>Connect an USB stick containing images first.&lt;br&gt;The images must be located in the root folder of the USB stick.</source>
        <translation>Connecteu primer una memòria USB amb imatges.&lt;br&gt;Les imatges han d&apos;estar a la carpeta arrel de la memòria USB.</translation>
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
        <source>Starting DFU operation...</source>
        <translation>S&apos;està iniciant l&apos;operació DFU...</translation>
    </message>
    <message>
        <source>No storage device selected.&lt;br&gt;Please choose a storage device and try again.</source>
        <translation>No s&apos;ha triat cap dispositiu d&apos;emmagatzematge.&lt;br&gt;Trieu un dispositiu d&apos;emmagatzematge i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>Preparing to write...</source>
        <translation>S&apos;està preparant l&apos;escriptura...</translation>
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
        <source>Waiting for authentication to access USB device...</source>
        <translation>S&apos;espera l&apos;autorització per accedir al dispositiu USB...</translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
