<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BoardEnvironment</name>
    <message>
        <source>IP: %1</source>
        <translation>IP: %1</translation>
    </message>
    <message>
        <source>Error synchronizing time. Trying again in 3 seconds</source>
        <translation>Error al sincronizar la hora. Se reintentará en 3 segundos</translation>
    </message>
    <message>
        <source>STP is enabled on your Ethernet switch. Getting IP will take long time.</source>
        <translation>STP está activado en su conmutador Ethernet. Obtener la IP tardará mucho.</translation>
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
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Initializing DFU...</source>
        <translation>Inicializando DFU...</translation>
    </message>
    <message>
        <source>DFU mode requires an image URL</source>
        <translation>El modo DFU necesita la URL de una imagen</translation>
    </message>
    <message>
        <source>Sending image to device (this may take several minutes)...</source>
        <translation>Enviando la imagen al dispositivo (puede tardar varios minutos)...</translation>
    </message>
    <message>
        <source>Reading image from cache/local file (no download needed)...</source>
        <translation>Leyendo la imagen de la caché o de un archivo local (no hace falta descargarla)...</translation>
    </message>
    <message>
        <source>DFU transfer failed at the end of the image: %1</source>
        <translation>La transferencia DFU falló al final de la imagen: %1</translation>
    </message>
    <message>
        <source>Downloading image...</source>
        <translation>Descargando la imagen...</translation>
    </message>
    <message>
        <source>Image not found: %1</source>
        <translation>No se encontró la imagen: %1</translation>
    </message>
    <message>
        <source>Fetching bootloader files...</source>
        <translation>Obteniendo los archivos del cargador de arranque...</translation>
    </message>
    <message>
        <source>Sending bootloader files...</source>
        <translation>Enviando los archivos del cargador de arranque...</translation>
    </message>
    <message>
        <source>Waiting for device to enter DFU mode...</source>
        <translation>Esperando a que el dispositivo entre en modo DFU...</translation>
    </message>
    <message>
        <source>Sending %1...</source>
        <translation>Enviando %1...</translation>
    </message>
    <message>
        <source>%1 sent</source>
        <translation>%1 enviado</translation>
    </message>
    <message>
        <source>Waiting for device to reconnect...</source>
        <translation>Esperando a que el dispositivo se vuelva a conectar...</translation>
    </message>
    <message>
        <source>DFU transfer failed (%1), retrying...</source>
        <translation>La transferencia DFU falló (%1), reintentando...</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>La transferencia DFU falló al enviar %1: %2&lt;br&gt;&lt;br&gt;Apague la placa, vuelva a poner los interruptores de arranque en modo DFU, restablezca la alimentación y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;%3</source>
        <translation>La transferencia DFU falló al enviar %1: %2&lt;br&gt;&lt;br&gt;%3</translation>
    </message>
    <message>
        <source>Device is writing to eMMC (do not power off)...</source>
        <translation>El dispositivo está escribiendo en la eMMC (no lo apague)...</translation>
    </message>
    <message>
        <source>The image was written, but the board did not leave USB mass storage mode after it was ejected, so the boot binaries may not have been updated.&lt;br&gt;Power off the board, set the boot switches to DFU mode again and retry.</source>
        <translation>La imagen se escribió, pero la placa no salió del modo de almacenamiento masivo USB tras expulsarla, así que puede que los binarios de arranque no se hayan actualizado.&lt;br&gt;Apague la placa, vuelva a poner los interruptores de arranque en modo DFU y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The device is still writing to eMMC %1 minutes after the transfer finished.&lt;br&gt;Do NOT power off the board yet: check the serial console and wait until write activity stops.</source>
        <translation>El dispositivo sigue escribiendo en la eMMC %1 minutos después de terminar la transferencia.&lt;br&gt;NO apague todavía la placa: revise la consola serie y espere a que termine la escritura.</translation>
    </message>
    <message>
        <source>Image written to eMMC successfully! Power off the board and switch the boot mode to eMMC.</source>
        <translation>¡La imagen se escribió correctamente en la eMMC! Apague la placa y cambie el modo de arranque a eMMC.</translation>
    </message>
    <message>
        <source>Sending image: %1 / %2 MB (%3%)</source>
        <translation>Enviando la imagen: %1 / %2 MB (%3%)</translation>
    </message>
    <message>
        <source>Failed to create temp file for %1</source>
        <translation>No se pudo crear el archivo temporal para %1</translation>
    </message>
    <message>
        <source>Failed to download bootloader file: %1</source>
        <translation>No se pudo descargar el archivo del cargador de arranque: %1</translation>
    </message>
    <message>
        <source>Fetching bootloader list...</source>
        <translation>Obteniendo la lista de cargadores de arranque...</translation>
    </message>
    <message>
        <source>Failed to fetch bootloader list and no fallback hashes available. Check your network connection and try again.</source>
        <translation>No se pudo obtener la lista de cargadores de arranque y no hay hashes de reserva. Compruebe la conexión de red y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Failed to create temporary file for DFU image</source>
        <translation>No se pudo crear el archivo temporal para la imagen DFU</translation>
    </message>
    <message>
        <source>Failed to open temporary file for DFU image</source>
        <translation>No se pudo abrir el archivo temporal de la imagen DFU</translation>
    </message>
    <message>
        <source>Failed to initialise USB: %1</source>
        <translation>No se pudo inicializar el USB: %1</translation>
    </message>
    <message>
        <source>Failed to start the DFU transfer: %1</source>
        <translation>No se pudo iniciar la transferencia DFU: %1</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>No se encontró ningún dispositivo DFU (VID:0x%1 PID:0x%2 alt:%3) tras %4 intentos</translation>
    </message>
    <message>
        <source>Cannot customize this image: no partition table found at its start.</source>
        <translation>No se puede personalizar esta imagen: no hay tabla de particiones al principio.</translation>
    </message>
    <message>
        <source>Cannot customize this image: its first partition ends at %1 MB, beyond the %2 MB that can be held back for customization.</source>
        <translation>No se puede personalizar esta imagen: su primera partición termina en %1 MB, más allá de los %2 MB que se pueden reservar para la personalización.</translation>
    </message>
    <message>
        <source>Failed to create temporary file for customizing the image: %1</source>
        <translation>No se pudo crear el archivo temporal para personalizar la imagen: %1</translation>
    </message>
    <message>
        <source>Failed to open temporary file for customizing the image: %1</source>
        <translation>No se pudo abrir el archivo temporal para personalizar la imagen: %1</translation>
    </message>
    <message>
        <source>Error writing temporary file for customizing the image: %1</source>
        <translation>Error al escribir el archivo temporal para personalizar la imagen: %1</translation>
    </message>
    <message>
        <source>Failed to read back the customized image: %1</source>
        <translation>No se pudo volver a leer la imagen personalizada: %1</translation>
    </message>
    <message>
        <source>DFU transfer failed: %1</source>
        <translation>La transferencia DFU falló: %1</translation>
    </message>
    <message>
        <source>Download corrupt. Hash does not match.&lt;br&gt;The data already sent to the board is incomplete: write the image again before booting it.</source>
        <translation>Descarga dañada. El hash no coincide.&lt;br&gt;Los datos ya enviados a la placa están incompletos: vuelva a escribir la imagen antes de arrancarla.</translation>
    </message>
    <message>
        <source>Customizing image...</source>
        <translation>Personalizando la imagen...</translation>
    </message>
    <message>
        <source>Failed to reopen image for customization: %1</source>
        <translation>No se pudo volver a abrir la imagen para personalizarla: %1</translation>
    </message>
    <message>
        <source>Switching the board to USB mass storage mode...</source>
        <translation>Cambiando la placa al modo de almacenamiento masivo USB...</translation>
    </message>
    <message>
        <source>The board switched to USB mass storage mode, but no disk appeared within %1 seconds.&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>La placa pasó al modo de almacenamiento masivo USB, pero no apareció ningún disco en %1 segundos.&lt;br&gt;&lt;br&gt;Apague la placa, vuelva a poner los interruptores de arranque en modo DFU, restablezca la alimentación y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Writing image to the board over USB mass storage...</source>
        <translation>Escribiendo la imagen en la placa por almacenamiento masivo USB...</translation>
    </message>
</context>
<context>
    <name>DfuWorkDirectory</name>
    <message>
        <source>could not be created</source>
        <translation>no se pudo crear</translation>
    </message>
    <message>
        <source>is not writable</source>
        <translation>no tiene permiso de escritura</translation>
    </message>
    <message>
        <source>is RAM-backed</source>
        <translation>está en la memoria RAM</translation>
    </message>
    <message>
        <source>Could not find a usable temporary directory to extract the image.&lt;br&gt;Tried: %1&lt;br&gt;This is a permissions problem, not a disk space problem.</source>
        <translation>No se encontró un directorio temporal utilizable para extraer la imagen.&lt;br&gt;Se probó: %1&lt;br&gt;Es un problema de permisos, no de espacio en disco.</translation>
    </message>
    <message>
        <source>Not enough disk space to customize the image.&lt;br&gt;About %1 MB of free space is needed, but only %2 MB is available.&lt;br&gt;Free up disk space, or write the image without customization.</source>
        <translation>No hay espacio suficiente en disco para personalizar la imagen.&lt;br&gt;Se necesitan unos %1 MB libres, pero solo hay %2 MB.&lt;br&gt;Libere espacio o escriba la imagen sin personalizar.</translation>
    </message>
</context>
<context>
    <name>DfuWrapper</name>
    <message>
        <source>Failed to initialize libusb: %1</source>
        <translation>No se pudo inicializar libusb: %1</translation>
    </message>
    <message>
        <source>DFU not initialized</source>
        <translation>DFU no inicializado</translation>
    </message>
    <message>
        <source>Device search cancelled by user</source>
        <translation>El usuario canceló la búsqueda del dispositivo</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>No se encontró ningún dispositivo DFU (VID:0x%1 PID:0x%2 alt:%3) tras %4 intentos</translation>
    </message>
    <message>
        <source>Failed to open DFU device: %1</source>
        <translation>No se pudo abrir el dispositivo DFU: %1</translation>
    </message>
    <message>
        <source>Found DFU device: %1:%2 alt:%3</source>
        <translation>Dispositivo DFU encontrado: %1:%2 alt:%3</translation>
    </message>
    <message>
        <source>No DFU device</source>
        <translation>No hay ningún dispositivo DFU</translation>
    </message>
    <message>
        <source>Cannot claim interface: %1</source>
        <translation>No se puede reclamar la interfaz: %1</translation>
    </message>
    <message>
        <source>Cannot set alternate interface: %1</source>
        <translation>No se puede establecer la interfaz alternativa: %1</translation>
    </message>
    <message>
        <source>Error getting DFU status: %1</source>
        <translation>Error al obtener el estado DFU: %1</translation>
    </message>
    <message>
        <source>Failed to load file: %1</source>
        <translation>No se pudo cargar el archivo: %1</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>Descargando %1...</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>La descarga falló: %1</translation>
    </message>
    <message>
        <source>Image size is not known, cannot transfer</source>
        <translation>Se desconoce el tamaño de la imagen, no se puede transferir</translation>
    </message>
    <message>
        <source>Streaming %1 MB to device (this may take several minutes)...</source>
        <translation>Enviando %1 MB al dispositivo (puede tardar varios minutos)...</translation>
    </message>
    <message>
        <source>Transfer has not been started</source>
        <translation>La transferencia no se ha iniciado</translation>
    </message>
    <message>
        <source>Transfer overran the declared image size of %1 bytes</source>
        <translation>La transferencia superó el tamaño declarado de la imagen de %1 bytes</translation>
    </message>
    <message>
        <source>Failed to open file: %1</source>
        <translation>No se pudo abrir el archivo: %1</translation>
    </message>
    <message>
        <source>Image file is empty, cannot transfer</source>
        <translation>El archivo de imagen está vacío, no se puede transferir</translation>
    </message>
    <message>
        <source>File read error during streaming</source>
        <translation>Error de lectura del archivo durante la transmisión</translation>
    </message>
    <message>
        <source>Transfer cancelled by user</source>
        <translation>El usuario canceló la transferencia</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>Error de descarga: %1</translation>
    </message>
    <message>
        <source>DFU device error: state=%1 status=%2</source>
        <translation>Error del dispositivo DFU: estado=%1 situación=%2</translation>
    </message>
    <message>
        <source>Device had a stale DFU session, restarting transfer from the beginning...</source>
        <translation>El dispositivo tenía una sesión DFU antigua; se reinicia la transferencia desde el principio...</translation>
    </message>
    <message>
        <source>Transferred %1 / %2 MB...</source>
        <translation>Transferidos %1 / %2 MB...</translation>
    </message>
    <message>
        <source>Status poll error: %1</source>
        <translation>Error al consultar el estado: %1</translation>
    </message>
    <message>
        <source>Device disconnected unexpectedly during manifest phase</source>
        <translation>El dispositivo se desconectó inesperadamente durante la fase de manifiesto</translation>
    </message>
    <message>
        <source>DFU error in manifest phase: status=%1</source>
        <translation>Error DFU en la fase de manifiesto: estado=%1</translation>
    </message>
    <message>
        <source>Device stayed in state %1 for more than %2 seconds</source>
        <translation>El dispositivo permaneció en el estado %1 más de %2 segundos</translation>
    </message>
    <message>
        <source>Transfer incomplete: sent %1 of %2 bytes</source>
        <translation>Transferencia incompleta: se enviaron %1 de %2 bytes</translation>
    </message>
    <message>
        <source>Waiting for device to complete writing...</source>
        <translation>Esperando a que el dispositivo termine de escribir...</translation>
    </message>
    <message>
        <source>Triggering eMMC boot partition write...</source>
        <translation>Iniciando la escritura de la partición de arranque de la eMMC...</translation>
    </message>
    <message>
        <source>File is empty, nothing to send: %1</source>
        <translation>El archivo está vacío, no hay nada que enviar: %1</translation>
    </message>
    <message>
        <source>More than one DFU device offers %1 (at USB %2 and %3); connect only the board to flash</source>
        <translation>Más de un dispositivo DFU ofrece %1 (en USB %2 y %3); conecte solo la placa que quiere programar</translation>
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
        <translation>Error al extraer el archivo: %1</translation>
    </message>
    <message>
        <source>Error mounting FAT32 partition</source>
        <translation>Error al montar la partición FAT32</translation>
    </message>
    <message>
        <source>Operating system did not mount FAT32 partition</source>
        <translation>El sistema operativo no montó la partición FAT32</translation>
    </message>
    <message>
        <source>Error changing to directory &apos;%1&apos;</source>
        <translation>Error al cambiar al directorio «%1»</translation>
    </message>
    <message>
        <source>Not enough space in the temporary directory for the 7-Zip archive</source>
        <translation>No hay espacio suficiente en el directorio temporal para el archivo 7-Zip</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Download corrupt. Hash does not match</source>
        <translation>Descarga dañada. El hash no coincide</translation>
    </message>
    <message>
        <source>Error downloading: %1</source>
        <translation>Error al descargar: %1</translation>
    </message>
    <message>
        <source>starting download</source>
        <translation>iniciando la descarga</translation>
    </message>
    <message>
        <source>unmounting drive</source>
        <translation>desmontando la unidad</translation>
    </message>
    <message>
        <source>opening drive</source>
        <translation>abriendo la unidad</translation>
    </message>
    <message>
        <source>Cannot open storage device &apos;%1&apos;.</source>
        <translation>No se puede abrir el dispositivo de almacenamiento «%1».</translation>
    </message>
    <message>
        <source>discarding existing data on drive</source>
        <translation>descartando los datos existentes de la unidad</translation>
    </message>
    <message>
        <source>zeroing out first and last MB of drive</source>
        <translation>poniendo a cero el primer y el último MB de la unidad</translation>
    </message>
    <message>
        <source>Write error while zero&apos;ing out MBR</source>
        <translation>Error de escritura al poner a cero el MBR</translation>
    </message>
    <message>
        <source>Write error while trying to zero out last part of card.&lt;br&gt;Card could be advertising wrong capacity (possible counterfeit).</source>
        <translation>Error de escritura al intentar poner a cero la última parte de la tarjeta.&lt;br&gt;La tarjeta podría anunciar una capacidad falsa (posible falsificación).</translation>
    </message>
    <message>
        <source>Error writing file to disk</source>
        <translation>Error al escribir el archivo en el disco</translation>
    </message>
    <message>
        <source>Error writing to storage (while flushing)</source>
        <translation>Error al escribir en el almacenamiento (al vaciar el búfer)</translation>
    </message>
    <message>
        <source>Error writing to storage (while fsync)</source>
        <translation>Error al escribir en el almacenamiento (durante fsync)</translation>
    </message>
    <message>
        <source>Error writing first block (partition table)</source>
        <translation>Error al escribir el primer bloque (tabla de particiones)</translation>
    </message>
    <message>
        <source>Customizing image</source>
        <translation>Personalizando la imagen</translation>
    </message>
    <message>
        <source>Error reading from storage.&lt;br&gt;SD card may be broken.</source>
        <translation>Error al leer del almacenamiento.&lt;br&gt;Puede que la tarjeta SD esté dañada.</translation>
    </message>
    <message>
        <source>Verifying write failed. Contents of SD card is different from what was written to it.</source>
        <translation>La verificación de la escritura falló. El contenido de la tarjeta SD es distinto de lo que se escribió.</translation>
    </message>
    <message>
        <source>The storage device &apos;%1&apos; is still in use: a file system on it is mounted or another program has it open. Close what uses it and try again.</source>
        <translation>El dispositivo de almacenamiento «%1» sigue en uso: tiene un sistema de archivos montado u otro programa lo tiene abierto. Cierre lo que lo usa y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Not enough memory to customize the image</source>
        <translation>No hay memoria suficiente para personalizar la imagen</translation>
    </message>
    <message>
        <source>Customizing the image failed</source>
        <translation>La personalización de la imagen falló</translation>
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
        <translation>Montado en %1</translation>
    </message>
    <message>
        <source>[WRITE PROTECTED]</source>
        <translation>[PROTEGIDO CONTRA ESCRITURA]</translation>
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
        <translation>Error al formatear (mediante udisks2)</translation>
    </message>
    <message>
        <source>Partitioning did not create expected FAT partition %1</source>
        <translation>El particionado no creó la partición FAT esperada %1</translation>
    </message>
    <message>
        <source>Error starting sfdisk</source>
        <translation>Error al iniciar sfdisk</translation>
    </message>
    <message>
        <source>Error partitioning: %1</source>
        <translation>Error al particionar: %1</translation>
    </message>
    <message>
        <source>Error starting mkfs.fat</source>
        <translation>Error al iniciar mkfs.fat</translation>
    </message>
    <message>
        <source>Error running mkfs.fat: %1</source>
        <translation>Error al ejecutar mkfs.fat: %1</translation>
    </message>
</context>
<context>
    <name>Drivelist</name>
    <message>
        <source>Internal SD card reader</source>
        <translation>Lector de tarjetas SD interno</translation>
    </message>
</context>
<context>
    <name>GeneralOptionsPage</name>
    <message>
        <source>Set hostname:</source>
        <translation>Nombre del equipo:</translation>
    </message>
    <message>
        <source>Set username and password</source>
        <translation>Establecer usuario y contraseña</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password is required!</source>
        <translation>¡Se necesita una contraseña!</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Configure wireless LAN</source>
        <translation>Configurar la red inalámbrica</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Wireless LAN password</source>
        <translation>Contraseña de la red inalámbrica</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>Hidden SSID</source>
        <translation>SSID oculto</translation>
    </message>
    <message>
        <source>Wireless LAN country:</source>
        <translation>País de la red inalámbrica:</translation>
    </message>
    <message>
        <source>Set locale settings</source>
        <translation>Establecer la configuración regional</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Zona horaria:</translation>
    </message>
    <message>
        <source>Keyboard layout:</source>
        <translation>Distribución del teclado:</translation>
    </message>
    <message>
        <source>Set Disk Encryption (Cryptsetup)</source>
        <translation>Cifrar el disco (Cryptsetup)</translation>
    </message>
    <message>
        <source>Disk Password:</source>
        <translation>Contraseña del disco:</translation>
    </message>
    <message>
        <source>Write sdcard&apos;s image to eMMC on first boot</source>
        <translation>Copiar la imagen de la tarjeta SD a la eMMC en el primer arranque</translation>
    </message>
    <message>
        <source>The SSID must be 1 to 32 bytes long, without line breaks or other control characters.</source>
        <translation>El SSID debe tener de 1 a 32 bytes, sin saltos de línea ni otros caracteres de control.</translation>
    </message>
    <message>
        <source>The saved key belongs to the previous SSID: enter the password again.</source>
        <translation>La clave guardada pertenece al SSID anterior: introduzca de nuevo la contraseña.</translation>
    </message>
</context>
<context>
    <name>ImPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ImageFileDialog</name>
    <message>
        <source>Select image</source>
        <translation>Elegir imagen</translation>
    </message>
</context>
<context>
    <name>JobButtons</name>
    <message>
        <source>CANCEL WRITE</source>
        <translation>CANCELAR ESCRITURA</translation>
    </message>
    <message>
        <source>CANCEL VERIFY</source>
        <translation>CANCELAR VERIFICACIÓN</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>JobPreparation</name>
    <message>
        <source>Authentication failed or was cancelled.&lt;br&gt;DFU operation requires elevated privileges to access the USB device.</source>
        <translation>La autenticación falló o se canceló.&lt;br&gt;La operación DFU necesita privilegios elevados para acceder al dispositivo USB.</translation>
    </message>
    <message>
        <source>Storage capacity is not large enough.&lt;br&gt;Needs to be at least %1.</source>
        <translation>La capacidad de almacenamiento no es suficiente.&lt;br&gt;Se necesitan al menos %1.</translation>
    </message>
    <message>
        <source>Input file is not a valid disk image.&lt;br&gt;File size %1 bytes is not a multiple of 512 bytes.</source>
        <translation>El archivo no es una imagen de disco válida.&lt;br&gt;Su tamaño de %1 bytes no es múltiplo de 512 bytes.</translation>
    </message>
    <message>
        <source>Image found in cache, skipping download</source>
        <translation>Imagen encontrada en la caché, se omite la descarga</translation>
    </message>
</context>
<context>
    <name>JobFollower</name>
    <message>
        <source>Downloading and writing image</source>
        <translation>Descargando y escribiendo la imagen</translation>
    </message>
</context>
<context>
    <name>JobOptionsPage</name>
    <message>
        <source>Play sound when finished</source>
        <translation>Reproducir un sonido al terminar</translation>
    </message>
    <message>
        <source>Eject media when finished</source>
        <translation>Expulsar el medio al terminar</translation>
    </message>
    <message>
        <source>Serial Port </source>
        <translation>Puerto serie </translation>
    </message>
    <message>
        <source>Reload the serial ports</source>
        <translation>Volver a leer los puertos serie</translation>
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
        <translation>Teclado: </translation>
    </message>
</context>
<context>
    <name>LocalFileExtractThread</name>
    <message>
        <source>opening image file</source>
        <translation>abriendo el archivo de imagen</translation>
    </message>
    <message>
        <source>Error opening image file &apos;%1&apos;: %2</source>
        <translation>Error al abrir el archivo de imagen &apos;%1&apos;: %2</translation>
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
        <translation>CONTINUAR</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>SALIR</translation>
    </message>
</context>
<context>
    <name>NetworkBootImageSink</name>
    <message>
        <source>Error writing file to disk</source>
        <translation>Error al escribir el archivo en el disco</translation>
    </message>
</context>
<context>
    <name>OptionsPopup</name>
    <message>
        <source>OS Customization</source>
        <translation>Personalización del SO</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Servicios</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
</context>
<context>
    <name>OsDelegate</name>
    <message>
        <source>Website of %1</source>
        <translation>Sitio web de %1</translation>
    </message>
    <message>
        <source>Released: %1</source>
        <translation>Publicado: %1</translation>
    </message>
    <message>
        <source>Cached on your computer</source>
        <translation>En la caché de su equipo</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Archivo local</translation>
    </message>
    <message>
        <source>Online - %1 download</source>
        <translation>En línea: descarga de %1</translation>
    </message>
</context>
<context>
    <name>OsPopup</name>
    <message>
        <source>Operating System</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Go back to main menu</source>
        <translation>Volver al menú principal</translation>
    </message>
</context>
<context>
    <name>PolkitAction</name>
    <message>
        <source>Serve a board&apos;s boot files over the network</source>
        <translation>Servir por la red los archivos de arranque de una placa</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to configure the Ethernet port towards the board and to serve its boot files and image over DHCP and TFTP while the board is flashed</source>
        <translation>Q5 Orlith Imager necesita permisos de administrador para configurar el puerto Ethernet conectado a la placa y servir sus archivos de arranque y la imagen por DHCP y TFTP mientras se graba la placa</translation>
    </message>
    <message>
        <source>Give users access to boards in USB flashing mode</source>
        <translation>Dar a los usuarios acceso a las placas en modo de grabación USB</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to install a udev rule (/etc/udev/rules.d/60-q5-orl-imager-dfu.rules) that lets you flash AM62x boards connected over USB</source>
        <translation>Q5 Orlith Imager necesita permisos de administrador para instalar una regla de udev (/etc/udev/rules.d/60-q5-orl-imager-dfu.rules) que le permite grabar placas AM62x conectadas por USB</translation>
    </message>
</context>
<context>
    <name>ProgressDisplay</name>
    <message>
        <source>Starting DFU operation...</source>
        <translation>Iniciando la operación DFU...</translation>
    </message>
    <message>
        <source>Preparing to write...</source>
        <translation>Preparando la escritura...</translation>
    </message>
    <message>
        <source>Waiting for authentication to access USB device...</source>
        <translation>Esperando autorización para acceder al dispositivo USB...</translation>
    </message>
    <message>
        <source>Downloading... %1%</source>
        <translation>Descargando... %1%</translation>
    </message>
    <message>
        <source>Preparing image... %1%</source>
        <translation>Preparando la imagen... %1%</translation>
    </message>
    <message>
        <source>Writing... %1%</source>
        <translation>Escribiendo... %1%</translation>
    </message>
    <message>
        <source>Sending... %1%</source>
        <translation>Enviando... %1%</translation>
    </message>
    <message>
        <source>Verifying... %1%</source>
        <translation>Verificando... %1%</translation>
    </message>
    <message>
        <source>Preparing to write... (%1)</source>
        <translation>Preparando la escritura... (%1)</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>Finalizando...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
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
        <translation>Activar SSH</translation>
    </message>
    <message>
        <source>Use password authentication</source>
        <translation>Usar autenticación por contraseña</translation>
    </message>
    <message>
        <source>Allow public-key authentication only</source>
        <translation>Permitir solo autenticación por clave pública</translation>
    </message>
    <message>
        <source>Set authorized_keys for &apos;%1&apos;:</source>
        <translation>authorized_keys para «%1»:</translation>
    </message>
    <message>
        <source>SSH public key %1</source>
        <translation>Clave pública SSH %1</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>Eliminar clave</translation>
    </message>
    <message>
        <source>Delete Key %1</source>
        <translation>Eliminar la clave %1</translation>
    </message>
    <message>
        <source>Add SSH Key</source>
        <translation>Añadir clave SSH</translation>
    </message>
    <message>
        <source>RUN SSH-KEYGEN</source>
        <translation>EJECUTAR SSH-KEYGEN</translation>
    </message>
    <message>
        <source>Enable VNC</source>
        <translation>Activar VNC</translation>
    </message>
    <message>
        <source>VNC Password is required!</source>
        <translation>¡Se necesita una contraseña VNC!</translation>
    </message>
    <message>
        <source>VNC Password:</source>
        <translation>Contraseña VNC:</translation>
    </message>
    <message>
        <source>Gadgets</source>
        <translation>Gadgets</translation>
    </message>
    <message>
        <source>Enable Storage Gadget</source>
        <translation>Activar el gadget de almacenamiento</translation>
    </message>
    <message>
        <source>Enable Ethernet Gadget</source>
        <translation>Activar el gadget Ethernet</translation>
    </message>
    <message>
        <source>Enable Serial Gadgets</source>
        <translation>Activar los gadgets serie</translation>
    </message>
</context>
<context>
    <name>StoragePopup</name>
    <message>
        <source>Storage</source>
        <translation>Almacenamiento</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>Modo DFU (eMMC)</translation>
    </message>
    <message>
        <source>Program the device via USB DFU (Device Firmware Update)</source>
        <translation>Programar el dispositivo por USB DFU (Device Firmware Update)</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>Arranque por red</translation>
    </message>
    <message>
        <source>Writes the image to the card&apos;s internal eMMC memory over the network</source>
        <translation>Escribe la imagen en la memoria eMMC interna de la placa a través de la red</translation>
    </message>
    <message>
        <source>No storage devices found</source>
        <translation>No se encontraron dispositivos de almacenamiento</translation>
    </message>
    <message>
        <source>Exclude System Drives</source>
        <translation>Excluir unidades del sistema</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Transfer cancelled</source>
        <translation>Transferencia cancelada</translation>
    </message>
    <message>
        <source>Cannot find serial port!</source>
        <translation>¡No se encuentra el puerto serie!</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>No se puede abrir el archivo: %1</translation>
    </message>
    <message>
        <source>Unable to open port: %1</source>
        <translation>No se puede abrir el puerto: %1</translation>
    </message>
    <message>
        <source>Status timeout</source>
        <translation>Tiempo de espera agotado para el estado</translation>
    </message>
    <message>
        <source>Block %1 was refused %2 times</source>
        <translation>El bloque %1 fue rechazado %2 veces</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Tiempo de espera agotado</translation>
    </message>
    <message>
        <source>Incorrect start of XMODEM transmission (0x%1)</source>
        <translation>Inicio incorrecto de la transmisión XMODEM (0x%1)</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>No se puede leer el archivo: %1</translation>
    </message>
</context>
<context>
    <name>WriteInPlaceThread</name>
    <message>
        <source>Process cancelled by user. Please power cycle the board before retrying!</source>
        <translation>El usuario canceló el proceso. ¡Apague y vuelva a encender la placa antes de reintentarlo!</translation>
    </message>
    <message>
        <source>Uniflash not supported for this board. This error indicates corrupted json configuration!</source>
        <translation>Esta placa no admite Uniflash. ¡Este error indica una configuración JSON dañada!</translation>
    </message>
    <message>
        <source>Failed downloading boot files!</source>
        <translation>¡No se pudieron descargar los archivos de arranque!</translation>
    </message>
    <message>
        <source>Downloading boot files</source>
        <translation>Descargando los archivos de arranque</translation>
    </message>
    <message>
        <source>Timeout while downloading boot files!</source>
        <translation>¡Se agotó el tiempo al descargar los archivos de arranque!</translation>
    </message>
    <message>
        <source>Error comm start with netfeeder server</source>
        <translation>Error al iniciar la comunicación con el servidor netfeeder</translation>
    </message>
    <message>
        <source>Netfeeder binary not found. Probably package corrupted!</source>
        <translation>No se encontró el ejecutable de netfeeder. ¡Probablemente el paquete esté dañado!</translation>
    </message>
    <message>
        <source>Downloading image</source>
        <translation>Descargando la imagen</translation>
    </message>
    <message>
        <source>Download extract failed!</source>
        <translation>¡La descarga y extracción fallaron!</translation>
    </message>
    <message>
        <source>The board is awaiting to boot</source>
        <translation>La placa está esperando para arrancar</translation>
    </message>
    <message>
        <source>Error connecting Netfeeder server</source>
        <translation>Error al conectar con el servidor netfeeder</translation>
    </message>
    <message>
        <source>Error starting communication with board</source>
        <translation>Error al iniciar la comunicación con la placa</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Tiempo de espera agotado</translation>
    </message>
    <message>
        <source>Error sending file with XMODEM: </source>
        <translation>Error al enviar el archivo con XMODEM: </translation>
    </message>
    <message>
        <source>TFTP server failed to send image file!</source>
        <translation>¡El servidor TFTP no pudo enviar el archivo de imagen!</translation>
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
        <translation>ELEGIR PLACA</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>CHOOSE OS</source>
        <translation>ELEGIR SO</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Almacenamiento</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>Modo DFU (eMMC)</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>Arranque por red</translation>
    </message>
    <message>
        <source>CHOOSE STORAGE</source>
        <translation>ELEGIR ALMACENAMIENTO</translation>
    </message>
    <message>
        <source>Using custom repository: %1</source>
        <translation>Repositorio personalizado: %1</translation>
    </message>
    <message>
        <source>Network not ready yet</source>
        <translation>La red aún no está lista</translation>
    </message>
    <message>
        <source>Keyboard navigation: &lt;tab&gt; navigate to next button &lt;space&gt; press button/select item &lt;arrow up/down&gt; go up/down in lists</source>
        <translation>Navegación con teclado: &lt;tab&gt; ir al botón siguiente &lt;espacio&gt; pulsar botón/elegir elemento &lt;flecha arriba/abajo&gt; subir/bajar en las listas</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>¿Seguro que quiere salir?</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager is still busy.&lt;br&gt;Are you sure you want to quit?</source>
        <translation>Q5 Orlith Imager todavía está ocupado.&lt;br&gt;¿Seguro que quiere salir?</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>There is a newer version of Imager available.&lt;br&gt;Would you like to visit the website to download it?</source>
        <translation>Hay una versión más reciente de Imager.&lt;br&gt;¿Quiere visitar el sitio web para descargarla?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Connect an USB stick containing images first.&lt;br&gt;The images must be located in the root folder of the USB stick.</source>
        <translation>Conecte primero una memoria USB con imágenes.&lt;br&gt;Las imágenes deben estar en la carpeta raíz de la memoria USB.</translation>
    </message>
    <message>
        <source>Boot Mode Switch</source>
        <translation>Interruptores de modo de arranque</translation>
    </message>
    <message>
        <source>Configure the boot mode switches for DFU Boot as shown in the image.</source>
        <translation>Ponga los interruptores de modo de arranque en arranque DFU como se muestra en la imagen.</translation>
    </message>
    <message>
        <source>SD card is write protected.&lt;br&gt;Push the lock switch on the left side of the card upwards, and try again.</source>
        <translation>La tarjeta SD está protegida contra escritura.&lt;br&gt;Suba el interruptor de bloqueo del lado izquierdo de la tarjeta e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Image will be sent to device via DFU.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>La imagen se enviará al dispositivo por DFU.&lt;br&gt;¿Seguro que quiere continuar?</translation>
    </message>
    <message>
        <source>All existing data on &apos;%1&apos; will be erased.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>Se borrarán todos los datos de «%1».&lt;br&gt;¿Seguro que quiere continuar?</translation>
    </message>
    <message>
        <source>No storage device selected.&lt;br&gt;Please choose a storage device and try again.</source>
        <translation>No se ha elegido ningún dispositivo de almacenamiento.&lt;br&gt;Elija un dispositivo de almacenamiento e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Write Successful</source>
        <translation>Escritura correcta</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been erased&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; se ha borrado&lt;br&gt;&lt;br&gt;Ya puede retirar la tarjeta SD del lector</translation>
    </message>
    <message>
        <source>DFU programming completed successfully!&lt;br&gt;&lt;br&gt;After powering off the card, set the boot mode switches to eMMC Boot as shown in the image. Upon restoring power, the system will boot automatically.</source>
        <translation>¡Programación DFU completada!&lt;br&gt;&lt;br&gt;Tras apagar la placa, ponga los interruptores de modo de arranque en arranque eMMC como se muestra en la imagen. Al volver a dar corriente, el sistema arrancará solo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;The process is complete. You can connect to the board via the serial port.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; se ha escrito en &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;El proceso ha terminado. Puede conectarse a la placa por el puerto serie.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader. With the board powered off, insert the SD card and set the boot mode switches to SD Boot as shown in the image. Upon restoring power, the system will boot from the SD card.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; se ha escrito en &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;Ya puede retirar la tarjeta SD del lector. Con la placa apagada, inserte la tarjeta SD y ponga los interruptores de modo de arranque en arranque SD como se muestra en la imagen. Al volver a dar corriente, el sistema arrancará desde la tarjeta SD.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; se ha escrito en &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;Ya puede retirar la tarjeta SD del lector</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Format card as FAT32</source>
        <translation>Formatear la tarjeta como FAT32</translation>
    </message>
    <message>
        <source>Use custom</source>
        <translation>Imagen propia</translation>
    </message>
    <message>
        <source>Select a custom .img from your computer</source>
        <translation>Elegir un archivo .img de su equipo</translation>
    </message>
    <message>
        <source>q5-orl-imager: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); use --cli to write an image from the command line</source>
        <translation>q5-orl-imager: no hay pantalla donde abrir la ventana (no se ha definido DISPLAY ni WAYLAND_DISPLAY); use --cli para escribir una imagen desde la línea de órdenes</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Recomendado)</translation>
    </message>
</context>
</TS>
