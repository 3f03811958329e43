<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>BoardEnvironment</name>
    <message>
        <source>IP: %1</source>
        <translation>IP: %1</translation>
    </message>
    <message>
        <source>Error synchronizing time. Trying again in 3 seconds</source>
        <translation>Errore di sincronizzazione dell&apos;ora. Nuovo tentativo tra 3 secondi</translation>
    </message>
    <message>
        <source>STP is enabled on your Ethernet switch. Getting IP will take long time.</source>
        <translation>STP è attivo sullo switch Ethernet. L&apos;assegnazione dell&apos;IP richiederà molto tempo.</translation>
    </message>
</context>
<context>
    <name>BoardPopup</name>
    <message>
        <source>Board</source>
        <translation>Scheda</translation>
    </message>
</context>
<context>
    <name>DfuThread</name>
    <message>
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Initializing DFU...</source>
        <translation>Inizializzazione DFU...</translation>
    </message>
    <message>
        <source>DFU mode requires an image URL</source>
        <translation>La modalità DFU richiede l&apos;URL di un&apos;immagine</translation>
    </message>
    <message>
        <source>Sending image to device (this may take several minutes)...</source>
        <translation>Invio dell&apos;immagine al dispositivo (potrebbe richiedere alcuni minuti)...</translation>
    </message>
    <message>
        <source>Reading image from cache/local file (no download needed)...</source>
        <translation>Lettura dell&apos;immagine dalla cache o da un file locale (nessun download necessario)...</translation>
    </message>
    <message>
        <source>DFU transfer failed at the end of the image: %1</source>
        <translation>Trasferimento DFU non riuscito alla fine dell&apos;immagine: %1</translation>
    </message>
    <message>
        <source>Downloading image...</source>
        <translation>Download dell&apos;immagine...</translation>
    </message>
    <message>
        <source>Image not found: %1</source>
        <translation>Immagine non trovata: %1</translation>
    </message>
    <message>
        <source>Fetching bootloader files...</source>
        <translation>Recupero dei file del bootloader...</translation>
    </message>
    <message>
        <source>Sending bootloader files...</source>
        <translation>Invio dei file del bootloader...</translation>
    </message>
    <message>
        <source>Waiting for device to enter DFU mode...</source>
        <translation>In attesa che il dispositivo entri in modalità DFU...</translation>
    </message>
    <message>
        <source>Sending %1...</source>
        <translation>Invio di %1...</translation>
    </message>
    <message>
        <source>%1 sent</source>
        <translation>%1 inviato</translation>
    </message>
    <message>
        <source>Waiting for device to reconnect...</source>
        <translation>In attesa che il dispositivo si ricolleghi...</translation>
    </message>
    <message>
        <source>DFU transfer failed (%1), retrying...</source>
        <translation>Trasferimento DFU non riuscito (%1), nuovo tentativo...</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>Trasferimento DFU non riuscito durante l&apos;invio di %1: %2&lt;br&gt;&lt;br&gt;Spegni la scheda, riporta gli interruttori di avvio in modalità DFU, ridai alimentazione e riprova.</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;%3</source>
        <translation>Trasferimento DFU non riuscito durante l&apos;invio di %1: %2&lt;br&gt;&lt;br&gt;%3</translation>
    </message>
    <message>
        <source>Device is writing to eMMC (do not power off)...</source>
        <translation>Il dispositivo sta scrivendo sulla eMMC (non spegnere)...</translation>
    </message>
    <message>
        <source>The image was written, but the board did not leave USB mass storage mode after it was ejected, so the boot binaries may not have been updated.&lt;br&gt;Power off the board, set the boot switches to DFU mode again and retry.</source>
        <translation>L&apos;immagine è stata scritta, ma la scheda non è uscita dalla modalità archiviazione di massa USB dopo l&apos;espulsione, quindi i file di avvio potrebbero non essere stati aggiornati.&lt;br&gt;Spegni la scheda, riporta gli interruttori di avvio in modalità DFU e riprova.</translation>
    </message>
    <message>
        <source>The device is still writing to eMMC %1 minutes after the transfer finished.&lt;br&gt;Do NOT power off the board yet: check the serial console and wait until write activity stops.</source>
        <translation>Il dispositivo sta ancora scrivendo sulla eMMC %1 minuti dopo la fine del trasferimento.&lt;br&gt;NON spegnere ancora la scheda: controlla la console seriale e attendi che la scrittura finisca.</translation>
    </message>
    <message>
        <source>Image written to eMMC successfully! Power off the board and switch the boot mode to eMMC.</source>
        <translation>Immagine scritta sulla eMMC correttamente! Spegni la scheda e imposta la modalità di avvio su eMMC.</translation>
    </message>
    <message>
        <source>Sending image: %1 / %2 MB (%3%)</source>
        <translation>Invio dell&apos;immagine: %1 / %2 MB (%3%)</translation>
    </message>
    <message>
        <source>Failed to create temp file for %1</source>
        <translation>Impossibile creare il file temporaneo per %1</translation>
    </message>
    <message>
        <source>Failed to download bootloader file: %1</source>
        <translation>Impossibile scaricare il file del bootloader: %1</translation>
    </message>
    <message>
        <source>Fetching bootloader list...</source>
        <translation>Recupero dell&apos;elenco dei bootloader...</translation>
    </message>
    <message>
        <source>Failed to fetch bootloader list and no fallback hashes available. Check your network connection and try again.</source>
        <translation>Impossibile recuperare l&apos;elenco dei bootloader e nessun hash di riserva disponibile. Controlla la connessione di rete e riprova.</translation>
    </message>
    <message>
        <source>Failed to create temporary file for DFU image</source>
        <translation>Impossibile creare il file temporaneo per l&apos;immagine DFU</translation>
    </message>
    <message>
        <source>Failed to open temporary file for DFU image</source>
        <translation>Impossibile aprire il file temporaneo dell&apos;immagine DFU</translation>
    </message>
    <message>
        <source>Failed to initialise USB: %1</source>
        <translation>Impossibile inizializzare l&apos;USB: %1</translation>
    </message>
    <message>
        <source>Failed to start the DFU transfer: %1</source>
        <translation>Impossibile avviare il trasferimento DFU: %1</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>Nessun dispositivo DFU trovato (VID:0x%1 PID:0x%2 alt:%3) dopo %4 tentativi</translation>
    </message>
    <message>
        <source>Cannot customize this image: no partition table found at its start.</source>
        <translation>Impossibile personalizzare questa immagine: nessuna tabella delle partizioni all&apos;inizio.</translation>
    </message>
    <message>
        <source>Cannot customize this image: its first partition ends at %1 MB, beyond the %2 MB that can be held back for customization.</source>
        <translation>Impossibile personalizzare questa immagine: la prima partizione termina a %1 MB, oltre i %2 MB che si possono trattenere per la personalizzazione.</translation>
    </message>
    <message>
        <source>Failed to create temporary file for customizing the image: %1</source>
        <translation>Impossibile creare il file temporaneo per personalizzare l&apos;immagine: %1</translation>
    </message>
    <message>
        <source>Failed to open temporary file for customizing the image: %1</source>
        <translation>Impossibile aprire il file temporaneo per personalizzare l&apos;immagine: %1</translation>
    </message>
    <message>
        <source>Error writing temporary file for customizing the image: %1</source>
        <translation>Errore durante la scrittura del file temporaneo per personalizzare l&apos;immagine: %1</translation>
    </message>
    <message>
        <source>Failed to read back the customized image: %1</source>
        <translation>Impossibile rileggere l&apos;immagine personalizzata: %1</translation>
    </message>
    <message>
        <source>DFU transfer failed: %1</source>
        <translation>Trasferimento DFU non riuscito: %1</translation>
    </message>
    <message>
        <source>Download corrupt. Hash does not match.&lt;br&gt;The data already sent to the board is incomplete: write the image again before booting it.</source>
        <translation>Download danneggiato. L&apos;hash non corrisponde.&lt;br&gt;I dati già inviati alla scheda sono incompleti: scrivi di nuovo l&apos;immagine prima di avviarla.</translation>
    </message>
    <message>
        <source>Customizing image...</source>
        <translation>Personalizzazione dell&apos;immagine...</translation>
    </message>
    <message>
        <source>Failed to reopen image for customization: %1</source>
        <translation>Impossibile riaprire l&apos;immagine per personalizzarla: %1</translation>
    </message>
    <message>
        <source>Switching the board to USB mass storage mode...</source>
        <translation>Passaggio della scheda alla modalità archiviazione di massa USB...</translation>
    </message>
    <message>
        <source>The board switched to USB mass storage mode, but no disk appeared within %1 seconds.&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>La scheda è passata alla modalità archiviazione di massa USB, ma nessun disco è apparso entro %1 secondi.&lt;br&gt;&lt;br&gt;Spegni la scheda, riporta gli interruttori di avvio in modalità DFU, ridai alimentazione e riprova.</translation>
    </message>
    <message>
        <source>Writing image to the board over USB mass storage...</source>
        <translation>Scrittura dell&apos;immagine sulla scheda tramite archiviazione di massa USB...</translation>
    </message>
</context>
<context>
    <name>DfuWorkDirectory</name>
    <message>
        <source>could not be created</source>
        <translation>non è stato possibile crearla</translation>
    </message>
    <message>
        <source>is not writable</source>
        <translation>non è scrivibile</translation>
    </message>
    <message>
        <source>is RAM-backed</source>
        <translation>risiede nella RAM</translation>
    </message>
    <message>
        <source>Could not find a usable temporary directory to extract the image.&lt;br&gt;Tried: %1&lt;br&gt;This is a permissions problem, not a disk space problem.</source>
        <translation>Nessuna directory temporanea utilizzabile per estrarre l&apos;immagine.&lt;br&gt;Provate: %1&lt;br&gt;È un problema di permessi, non di spazio su disco.</translation>
    </message>
    <message>
        <source>Not enough disk space to customize the image.&lt;br&gt;About %1 MB of free space is needed, but only %2 MB is available.&lt;br&gt;Free up disk space, or write the image without customization.</source>
        <translation>Spazio su disco insufficiente per personalizzare l&apos;immagine.&lt;br&gt;Servono circa %1 MB liberi, ma ne sono disponibili solo %2 MB.&lt;br&gt;Libera spazio o scrivi l&apos;immagine senza personalizzazione.</translation>
    </message>
</context>
<context>
    <name>DfuWrapper</name>
    <message>
        <source>Failed to initialize libusb: %1</source>
        <translation>Impossibile inizializzare libusb: %1</translation>
    </message>
    <message>
        <source>DFU not initialized</source>
        <translation>DFU non inizializzato</translation>
    </message>
    <message>
        <source>Device search cancelled by user</source>
        <translation>Ricerca del dispositivo annullata dall&apos;utente</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>Nessun dispositivo DFU trovato (VID:0x%1 PID:0x%2 alt:%3) dopo %4 tentativi</translation>
    </message>
    <message>
        <source>Failed to open DFU device: %1</source>
        <translation>Impossibile aprire il dispositivo DFU: %1</translation>
    </message>
    <message>
        <source>Found DFU device: %1:%2 alt:%3</source>
        <translation>Dispositivo DFU trovato: %1:%2 alt:%3</translation>
    </message>
    <message>
        <source>No DFU device</source>
        <translation>Nessun dispositivo DFU</translation>
    </message>
    <message>
        <source>Cannot claim interface: %1</source>
        <translation>Impossibile acquisire l&apos;interfaccia: %1</translation>
    </message>
    <message>
        <source>Cannot set alternate interface: %1</source>
        <translation>Impossibile impostare l&apos;interfaccia alternativa: %1</translation>
    </message>
    <message>
        <source>Error getting DFU status: %1</source>
        <translation>Errore nella lettura dello stato DFU: %1</translation>
    </message>
    <message>
        <source>Failed to load file: %1</source>
        <translation>Impossibile caricare il file: %1</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>Download di %1...</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Download non riuscito: %1</translation>
    </message>
    <message>
        <source>Image size is not known, cannot transfer</source>
        <translation>Dimensione dell&apos;immagine sconosciuta, impossibile trasferire</translation>
    </message>
    <message>
        <source>Streaming %1 MB to device (this may take several minutes)...</source>
        <translation>Invio di %1 MB al dispositivo (potrebbe richiedere alcuni minuti)...</translation>
    </message>
    <message>
        <source>Transfer has not been started</source>
        <translation>Il trasferimento non è stato avviato</translation>
    </message>
    <message>
        <source>Transfer overran the declared image size of %1 bytes</source>
        <translation>Il trasferimento ha superato la dimensione dichiarata dell&apos;immagine di %1 byte</translation>
    </message>
    <message>
        <source>Failed to open file: %1</source>
        <translation>Impossibile aprire il file: %1</translation>
    </message>
    <message>
        <source>Image file is empty, cannot transfer</source>
        <translation>Il file immagine è vuoto, impossibile trasferire</translation>
    </message>
    <message>
        <source>File read error during streaming</source>
        <translation>Errore di lettura del file durante l&apos;invio</translation>
    </message>
    <message>
        <source>Transfer cancelled by user</source>
        <translation>Trasferimento annullato dall&apos;utente</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>Errore di download: %1</translation>
    </message>
    <message>
        <source>DFU device error: state=%1 status=%2</source>
        <translation>Errore del dispositivo DFU: stato=%1 esito=%2</translation>
    </message>
    <message>
        <source>Device had a stale DFU session, restarting transfer from the beginning...</source>
        <translation>Il dispositivo aveva una sessione DFU non valida, il trasferimento riparte dall&apos;inizio...</translation>
    </message>
    <message>
        <source>Transferred %1 / %2 MB...</source>
        <translation>Trasferiti %1 / %2 MB...</translation>
    </message>
    <message>
        <source>Status poll error: %1</source>
        <translation>Errore nell&apos;interrogazione dello stato: %1</translation>
    </message>
    <message>
        <source>Device disconnected unexpectedly during manifest phase</source>
        <translation>Il dispositivo si è scollegato inaspettatamente durante la fase di manifest</translation>
    </message>
    <message>
        <source>DFU error in manifest phase: status=%1</source>
        <translation>Errore DFU nella fase di manifest: stato=%1</translation>
    </message>
    <message>
        <source>Device stayed in state %1 for more than %2 seconds</source>
        <translation>Il dispositivo è rimasto nello stato %1 per più di %2 secondi</translation>
    </message>
    <message>
        <source>Transfer incomplete: sent %1 of %2 bytes</source>
        <translation>Trasferimento incompleto: inviati %1 di %2 byte</translation>
    </message>
    <message>
        <source>Waiting for device to complete writing...</source>
        <translation>In attesa che il dispositivo completi la scrittura...</translation>
    </message>
    <message>
        <source>Triggering eMMC boot partition write...</source>
        <translation>Avvio della scrittura della partizione di avvio della eMMC...</translation>
    </message>
    <message>
        <source>File is empty, nothing to send: %1</source>
        <translation>Il file è vuoto, niente da inviare: %1</translation>
    </message>
    <message>
        <source>More than one DFU device offers %1 (at USB %2 and %3); connect only the board to flash</source>
        <translation>Più di un dispositivo DFU offre %1 (su USB %2 e %3); collega solo la scheda da programmare</translation>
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
        <translation>Errore nell&apos;estrazione dell&apos;archivio: %1</translation>
    </message>
    <message>
        <source>Error mounting FAT32 partition</source>
        <translation>Errore nel montaggio della partizione FAT32</translation>
    </message>
    <message>
        <source>Operating system did not mount FAT32 partition</source>
        <translation>Il sistema operativo non ha montato la partizione FAT32</translation>
    </message>
    <message>
        <source>Error changing to directory &apos;%1&apos;</source>
        <translation>Errore nel passaggio alla directory &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Not enough space in the temporary directory for the 7-Zip archive</source>
        <translation>Spazio insufficiente nella directory temporanea per l&apos;archivio 7-Zip</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Download corrupt. Hash does not match</source>
        <translation>Download danneggiato. L&apos;hash non corrisponde</translation>
    </message>
    <message>
        <source>Error downloading: %1</source>
        <translation>Errore durante il download: %1</translation>
    </message>
    <message>
        <source>starting download</source>
        <translation>avvio del download</translation>
    </message>
    <message>
        <source>unmounting drive</source>
        <translation>smontaggio dell&apos;unità</translation>
    </message>
    <message>
        <source>opening drive</source>
        <translation>apertura dell&apos;unità</translation>
    </message>
    <message>
        <source>Cannot open storage device &apos;%1&apos;.</source>
        <translation>Impossibile aprire il dispositivo di archiviazione &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>discarding existing data on drive</source>
        <translation>eliminazione dei dati esistenti sull&apos;unità</translation>
    </message>
    <message>
        <source>zeroing out first and last MB of drive</source>
        <translation>azzeramento del primo e dell&apos;ultimo MB dell&apos;unità</translation>
    </message>
    <message>
        <source>Write error while zero&apos;ing out MBR</source>
        <translation>Errore di scrittura durante l&apos;azzeramento dell&apos;MBR</translation>
    </message>
    <message>
        <source>Write error while trying to zero out last part of card.&lt;br&gt;Card could be advertising wrong capacity (possible counterfeit).</source>
        <translation>Errore di scrittura durante l&apos;azzeramento dell&apos;ultima parte della scheda.&lt;br&gt;La scheda potrebbe dichiarare una capacità errata (possibile contraffazione).</translation>
    </message>
    <message>
        <source>Error writing file to disk</source>
        <translation>Errore nella scrittura del file su disco</translation>
    </message>
    <message>
        <source>Error writing to storage (while flushing)</source>
        <translation>Errore di scrittura sull&apos;archivio (durante lo svuotamento del buffer)</translation>
    </message>
    <message>
        <source>Error writing to storage (while fsync)</source>
        <translation>Errore di scrittura sull&apos;archivio (durante fsync)</translation>
    </message>
    <message>
        <source>Error writing first block (partition table)</source>
        <translation>Errore nella scrittura del primo blocco (tabella delle partizioni)</translation>
    </message>
    <message>
        <source>Customizing image</source>
        <translation>Personalizzazione dell&apos;immagine</translation>
    </message>
    <message>
        <source>Error reading from storage.&lt;br&gt;SD card may be broken.</source>
        <translation>Errore di lettura dall&apos;archivio.&lt;br&gt;La scheda SD potrebbe essere guasta.</translation>
    </message>
    <message>
        <source>Verifying write failed. Contents of SD card is different from what was written to it.</source>
        <translation>Verifica della scrittura non riuscita. Il contenuto della scheda SD è diverso da quanto vi è stato scritto.</translation>
    </message>
    <message>
        <source>The storage device &apos;%1&apos; is still in use: a file system on it is mounted or another program has it open. Close what uses it and try again.</source>
        <translation>Il dispositivo di archiviazione &apos;%1&apos; è ancora in uso: un file system è montato o un altro programma lo tiene aperto. Chiudi ciò che lo usa e riprova.</translation>
    </message>
    <message>
        <source>Not enough memory to customize the image</source>
        <translation>Memoria insufficiente per personalizzare l&apos;immagine</translation>
    </message>
    <message>
        <source>Customizing the image failed</source>
        <translation>Personalizzazione dell&apos;immagine non riuscita</translation>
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
        <translation>Montato come %1</translation>
    </message>
    <message>
        <source>[WRITE PROTECTED]</source>
        <translation>[PROTETTO DA SCRITTURA]</translation>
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
        <translation>Errore durante la formattazione (tramite udisks2)</translation>
    </message>
    <message>
        <source>Partitioning did not create expected FAT partition %1</source>
        <translation>Il partizionamento non ha creato la partizione FAT prevista %1</translation>
    </message>
    <message>
        <source>Error starting sfdisk</source>
        <translation>Errore nell&apos;avvio di sfdisk</translation>
    </message>
    <message>
        <source>Error partitioning: %1</source>
        <translation>Errore di partizionamento: %1</translation>
    </message>
    <message>
        <source>Error starting mkfs.fat</source>
        <translation>Errore nell&apos;avvio di mkfs.fat</translation>
    </message>
    <message>
        <source>Error running mkfs.fat: %1</source>
        <translation>Errore nell&apos;esecuzione di mkfs.fat: %1</translation>
    </message>
</context>
<context>
    <name>Drivelist</name>
    <message>
        <source>Internal SD card reader</source>
        <translation>Lettore di schede SD interno</translation>
    </message>
</context>
<context>
    <name>GeneralOptionsPage</name>
    <message>
        <source>Set hostname:</source>
        <translation>Nome host:</translation>
    </message>
    <message>
        <source>Set username and password</source>
        <translation>Imposta nome utente e password</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password is required!</source>
        <translation>La password è obbligatoria!</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Configure wireless LAN</source>
        <translation>Configura la rete wireless</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Wireless LAN password</source>
        <translation>Password della rete wireless</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostra password</translation>
    </message>
    <message>
        <source>Hidden SSID</source>
        <translation>SSID nascosto</translation>
    </message>
    <message>
        <source>Wireless LAN country:</source>
        <translation>Paese della rete wireless:</translation>
    </message>
    <message>
        <source>Set locale settings</source>
        <translation>Imposta le impostazioni locali</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Fuso orario:</translation>
    </message>
    <message>
        <source>Keyboard layout:</source>
        <translation>Layout della tastiera:</translation>
    </message>
    <message>
        <source>Set Disk Encryption (Cryptsetup)</source>
        <translation>Cifratura del disco (Cryptsetup)</translation>
    </message>
    <message>
        <source>Disk Password:</source>
        <translation>Password del disco:</translation>
    </message>
    <message>
        <source>Write sdcard&apos;s image to eMMC on first boot</source>
        <translation>Copia l&apos;immagine della scheda SD sull&apos;eMMC al primo avvio</translation>
    </message>
    <message>
        <source>The SSID must be 1 to 32 bytes long, without line breaks or other control characters.</source>
        <translation>L'SSID deve essere lungo da 1 a 32 byte, senza a capo né altri caratteri di controllo.</translation>
    </message>
    <message>
        <source>The saved key belongs to the previous SSID: enter the password again.</source>
        <translation>La chiave salvata appartiene all'SSID precedente: inserisci di nuovo la password.</translation>
    </message>
</context>
<context>
    <name>ImPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ImageFileDialog</name>
    <message>
        <source>Select image</source>
        <translation>Scegli immagine</translation>
    </message>
</context>
<context>
    <name>JobButtons</name>
    <message>
        <source>CANCEL WRITE</source>
        <translation>ANNULLA SCRITTURA</translation>
    </message>
    <message>
        <source>CANCEL VERIFY</source>
        <translation>ANNULLA VERIFICA</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>JobPreparation</name>
    <message>
        <source>Authentication failed or was cancelled.&lt;br&gt;DFU operation requires elevated privileges to access the USB device.</source>
        <translation>Autenticazione non riuscita o annullata.&lt;br&gt;L&apos;operazione DFU richiede privilegi elevati per accedere al dispositivo USB.</translation>
    </message>
    <message>
        <source>Storage capacity is not large enough.&lt;br&gt;Needs to be at least %1.</source>
        <translation>La capacità di memoria non è sufficiente.&lt;br&gt;Servono almeno %1.</translation>
    </message>
    <message>
        <source>Input file is not a valid disk image.&lt;br&gt;File size %1 bytes is not a multiple of 512 bytes.</source>
        <translation>Il file non è un&apos;immagine disco valida.&lt;br&gt;La dimensione di %1 byte non è un multiplo di 512 byte.</translation>
    </message>
    <message>
        <source>Image found in cache, skipping download</source>
        <translation>Immagine trovata nella cache, download saltato</translation>
    </message>
</context>
<context>
    <name>JobFollower</name>
    <message>
        <source>Downloading and writing image</source>
        <translation>Download e scrittura dell'immagine</translation>
    </message>
</context>
<context>
    <name>JobOptionsPage</name>
    <message>
        <source>Play sound when finished</source>
        <translation>Riproduci un suono al termine</translation>
    </message>
    <message>
        <source>Eject media when finished</source>
        <translation>Espelli il supporto al termine</translation>
    </message>
    <message>
        <source>Serial Port </source>
        <translation>Porta seriale </translation>
    </message>
    <message>
        <source>Reload the serial ports</source>
        <translation>Ricarica le porte seriali</translation>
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
        <translation>Lingua: </translation>
    </message>
    <message>
        <source>Keyboard: </source>
        <translation>Tastiera: </translation>
    </message>
</context>
<context>
    <name>LocalFileExtractThread</name>
    <message>
        <source>opening image file</source>
        <translation>apertura del file immagine</translation>
    </message>
    <message>
        <source>Error opening image file &apos;%1&apos;: %2</source>
        <translation>Errore nell&apos;apertura del file immagine &apos;%1&apos;: %2</translation>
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
        <translation>SÌ</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUA</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>ESCI</translation>
    </message>
</context>
<context>
    <name>NetworkBootImageSink</name>
    <message>
        <source>Error writing file to disk</source>
        <translation>Errore nella scrittura del file su disco</translation>
    </message>
</context>
<context>
    <name>OptionsPopup</name>
    <message>
        <source>OS Customization</source>
        <translation>Personalizzazione del SO</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Servizi</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVA</translation>
    </message>
</context>
<context>
    <name>OsDelegate</name>
    <message>
        <source>Website of %1</source>
        <translation>Sito web di %1</translation>
    </message>
    <message>
        <source>Released: %1</source>
        <translation>Pubblicato: %1</translation>
    </message>
    <message>
        <source>Cached on your computer</source>
        <translation>Nella cache del computer</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>File locale</translation>
    </message>
    <message>
        <source>Online - %1 download</source>
        <translation>Online - download di %1</translation>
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
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Go back to main menu</source>
        <translation>Torna al menu principale</translation>
    </message>
</context>
<context>
    <name>PolkitAction</name>
    <message>
        <source>Serve a board&apos;s boot files over the network</source>
        <translation>Servire in rete i file di avvio di una scheda</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to configure the Ethernet port towards the board and to serve its boot files and image over DHCP and TFTP while the board is flashed</source>
        <translation>Q5 Orlith Imager richiede i diritti di amministratore per configurare la porta Ethernet collegata alla scheda e servirne i file di avvio e l&apos;immagine tramite DHCP e TFTP mentre la scheda viene programmata</translation>
    </message>
    <message>
        <source>Give users access to boards in USB flashing mode</source>
        <translation>Consentire agli utenti l&apos;accesso alle schede in modalità di programmazione USB</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to install a udev rule (/etc/udev/rules.d/60-q5-orl-imager-dfu.rules) that lets you flash AM62x boards connected over USB</source>
        <translation>Q5 Orlith Imager richiede i diritti di amministratore per installare una regola udev (/etc/udev/rules.d/60-q5-orl-imager-dfu.rules) che consente di programmare le schede AM62x collegate tramite USB</translation>
    </message>
</context>
<context>
    <name>ProgressDisplay</name>
    <message>
        <source>Starting DFU operation...</source>
        <translation>Avvio dell&apos;operazione DFU...</translation>
    </message>
    <message>
        <source>Preparing to write...</source>
        <translation>Preparazione della scrittura...</translation>
    </message>
    <message>
        <source>Waiting for authentication to access USB device...</source>
        <translation>In attesa dell&apos;autorizzazione per accedere al dispositivo USB...</translation>
    </message>
    <message>
        <source>Downloading... %1%</source>
        <translation>Download... %1%</translation>
    </message>
    <message>
        <source>Preparing image... %1%</source>
        <translation>Preparazione dell&apos;immagine... %1%</translation>
    </message>
    <message>
        <source>Writing... %1%</source>
        <translation>Scrittura... %1%</translation>
    </message>
    <message>
        <source>Sending... %1%</source>
        <translation>Invio... %1%</translation>
    </message>
    <message>
        <source>Verifying... %1%</source>
        <translation>Verifica... %1%</translation>
    </message>
    <message>
        <source>Preparing to write... (%1)</source>
        <translation>Preparazione della scrittura... (%1)</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>Completamento...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annullamento...</translation>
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
        <translation>Abilita SSH</translation>
    </message>
    <message>
        <source>Use password authentication</source>
        <translation>Usa l&apos;autenticazione con password</translation>
    </message>
    <message>
        <source>Allow public-key authentication only</source>
        <translation>Consenti solo l&apos;autenticazione con chiave pubblica</translation>
    </message>
    <message>
        <source>Set authorized_keys for &apos;%1&apos;:</source>
        <translation>authorized_keys per «%1»:</translation>
    </message>
    <message>
        <source>SSH public key %1</source>
        <translation>Chiave pubblica SSH %1</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>Elimina chiave</translation>
    </message>
    <message>
        <source>Delete Key %1</source>
        <translation>Elimina la chiave %1</translation>
    </message>
    <message>
        <source>Add SSH Key</source>
        <translation>Aggiungi chiave SSH</translation>
    </message>
    <message>
        <source>RUN SSH-KEYGEN</source>
        <translation>ESEGUI SSH-KEYGEN</translation>
    </message>
    <message>
        <source>Enable VNC</source>
        <translation>Abilita VNC</translation>
    </message>
    <message>
        <source>VNC Password is required!</source>
        <translation>La password VNC è obbligatoria!</translation>
    </message>
    <message>
        <source>VNC Password:</source>
        <translation>Password VNC:</translation>
    </message>
    <message>
        <source>Gadgets</source>
        <translation>Gadget</translation>
    </message>
    <message>
        <source>Enable Storage Gadget</source>
        <translation>Abilita il gadget di archiviazione</translation>
    </message>
    <message>
        <source>Enable Ethernet Gadget</source>
        <translation>Abilita il gadget Ethernet</translation>
    </message>
    <message>
        <source>Enable Serial Gadgets</source>
        <translation>Abilita i gadget seriali</translation>
    </message>
</context>
<context>
    <name>StoragePopup</name>
    <message>
        <source>Storage</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>Modalità DFU (eMMC)</translation>
    </message>
    <message>
        <source>Program the device via USB DFU (Device Firmware Update)</source>
        <translation>Programma il dispositivo tramite USB DFU (Device Firmware Update)</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>Avvio di rete</translation>
    </message>
    <message>
        <source>Writes the image to the card&apos;s internal eMMC memory over the network</source>
        <translation>Scrive l&apos;immagine nella memoria eMMC interna della scheda tramite la rete</translation>
    </message>
    <message>
        <source>No storage devices found</source>
        <translation>Nessun dispositivo di memoria trovato</translation>
    </message>
    <message>
        <source>Exclude System Drives</source>
        <translation>Escludi unità di sistema</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Transfer cancelled</source>
        <translation>Trasferimento annullato</translation>
    </message>
    <message>
        <source>Cannot find serial port!</source>
        <translation>Porta seriale non trovata!</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Impossibile aprire il file: %1</translation>
    </message>
    <message>
        <source>Unable to open port: %1</source>
        <translation>Impossibile aprire la porta: %1</translation>
    </message>
    <message>
        <source>Status timeout</source>
        <translation>Timeout dello stato</translation>
    </message>
    <message>
        <source>Block %1 was refused %2 times</source>
        <translation>Il blocco %1 è stato rifiutato %2 volte</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Incorrect start of XMODEM transmission (0x%1)</source>
        <translation>Inizio della trasmissione XMODEM non corretto (0x%1)</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>Impossibile leggere il file: %1</translation>
    </message>
</context>
<context>
    <name>WriteInPlaceThread</name>
    <message>
        <source>Process cancelled by user. Please power cycle the board before retrying!</source>
        <translation>Processo annullato dall&apos;utente. Spegni e riaccendi la scheda prima di riprovare!</translation>
    </message>
    <message>
        <source>Uniflash not supported for this board. This error indicates corrupted json configuration!</source>
        <translation>Uniflash non è supportato per questa scheda. Questo errore indica una configurazione JSON danneggiata!</translation>
    </message>
    <message>
        <source>Failed downloading boot files!</source>
        <translation>Download dei file di avvio non riuscito!</translation>
    </message>
    <message>
        <source>Downloading boot files</source>
        <translation>Download dei file di avvio</translation>
    </message>
    <message>
        <source>Timeout while downloading boot files!</source>
        <translation>Timeout durante il download dei file di avvio!</translation>
    </message>
    <message>
        <source>Error comm start with netfeeder server</source>
        <translation>Errore nell&apos;avvio della comunicazione con il server netfeeder</translation>
    </message>
    <message>
        <source>Netfeeder binary not found. Probably package corrupted!</source>
        <translation>Eseguibile netfeeder non trovato. Probabilmente il pacchetto è danneggiato!</translation>
    </message>
    <message>
        <source>Downloading image</source>
        <translation>Download dell&apos;immagine</translation>
    </message>
    <message>
        <source>Download extract failed!</source>
        <translation>Download ed estrazione non riusciti!</translation>
    </message>
    <message>
        <source>The board is awaiting to boot</source>
        <translation>La scheda è in attesa di avviarsi</translation>
    </message>
    <message>
        <source>Error connecting Netfeeder server</source>
        <translation>Errore di connessione al server netfeeder</translation>
    </message>
    <message>
        <source>Error starting communication with board</source>
        <translation>Errore nell&apos;avvio della comunicazione con la scheda</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Error sending file with XMODEM: </source>
        <translation>Errore nell&apos;invio del file con XMODEM: </translation>
    </message>
    <message>
        <source>TFTP server failed to send image file!</source>
        <translation>Il server TFTP non è riuscito a inviare il file immagine!</translation>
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
        <translation>Scheda</translation>
    </message>
    <message>
        <source>CHOOSE DEVICE</source>
        <translation>SCEGLI SCHEDA</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>CHOOSE OS</source>
        <translation>SCEGLI SO</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>Modalità DFU (eMMC)</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>Avvio di rete</translation>
    </message>
    <message>
        <source>CHOOSE STORAGE</source>
        <translation>SCEGLI MEMORIA</translation>
    </message>
    <message>
        <source>Using custom repository: %1</source>
        <translation>Repository personalizzato: %1</translation>
    </message>
    <message>
        <source>Network not ready yet</source>
        <translation>Rete non ancora pronta</translation>
    </message>
    <message>
        <source>Keyboard navigation: &lt;tab&gt; navigate to next button &lt;space&gt; press button/select item &lt;arrow up/down&gt; go up/down in lists</source>
        <translation>Navigazione da tastiera: &lt;tab&gt; pulsante successivo &lt;spazio&gt; premi pulsante/scegli voce &lt;freccia su/giù&gt; su/giù nelle liste</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager is still busy.&lt;br&gt;Are you sure you want to quit?</source>
        <translation>Q5 Orlith Imager è ancora occupato.&lt;br&gt;Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>There is a newer version of Imager available.&lt;br&gt;Would you like to visit the website to download it?</source>
        <translation>È disponibile una versione più recente di Imager.&lt;br&gt;Vuoi visitare il sito web per scaricarla?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Connect an USB stick containing images first.&lt;br&gt;The images must be located in the root folder of the USB stick.</source>
        <translation>Collega prima una chiavetta USB con delle immagini.&lt;br&gt;Le immagini devono trovarsi nella cartella principale della chiavetta.</translation>
    </message>
    <message>
        <source>Boot Mode Switch</source>
        <translation>Interruttori della modalità di avvio</translation>
    </message>
    <message>
        <source>Configure the boot mode switches for DFU Boot as shown in the image.</source>
        <translation>Imposta gli interruttori della modalità di avvio su avvio DFU come mostrato nell&apos;immagine.</translation>
    </message>
    <message>
        <source>SD card is write protected.&lt;br&gt;Push the lock switch on the left side of the card upwards, and try again.</source>
        <translation>La scheda SD è protetta da scrittura.&lt;br&gt;Sposta verso l&apos;alto l&apos;interruttore di blocco sul lato sinistro della scheda e riprova.</translation>
    </message>
    <message>
        <source>Image will be sent to device via DFU.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>L&apos;immagine verrà inviata al dispositivo tramite DFU.&lt;br&gt;Vuoi davvero continuare?</translation>
    </message>
    <message>
        <source>All existing data on &apos;%1&apos; will be erased.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>Tutti i dati su &apos;%1&apos; verranno cancellati.&lt;br&gt;Vuoi davvero continuare?</translation>
    </message>
    <message>
        <source>No storage device selected.&lt;br&gt;Please choose a storage device and try again.</source>
        <translation>Nessun dispositivo di memoria scelto.&lt;br&gt;Scegli un dispositivo di memoria e riprova.</translation>
    </message>
    <message>
        <source>Write Successful</source>
        <translation>Scrittura riuscita</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been erased&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; è stato cancellato&lt;br&gt;&lt;br&gt;Ora puoi rimuovere la scheda SD dal lettore</translation>
    </message>
    <message>
        <source>DFU programming completed successfully!&lt;br&gt;&lt;br&gt;After powering off the card, set the boot mode switches to eMMC Boot as shown in the image. Upon restoring power, the system will boot automatically.</source>
        <translation>Programmazione DFU completata!&lt;br&gt;&lt;br&gt;Dopo aver spento la scheda, imposta gli interruttori della modalità di avvio su avvio eMMC come mostrato nell&apos;immagine. Alla riaccensione il sistema si avvierà da solo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;The process is complete. You can connect to the board via the serial port.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; è stato scritto su &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;Il processo è completo. Puoi collegarti alla scheda tramite la porta seriale.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader. With the board powered off, insert the SD card and set the boot mode switches to SD Boot as shown in the image. Upon restoring power, the system will boot from the SD card.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; è stato scritto su &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;Ora puoi rimuovere la scheda SD dal lettore. A scheda spenta, inserisci la scheda SD e imposta gli interruttori della modalità di avvio su avvio SD come mostrato nell&apos;immagine. Alla riaccensione il sistema si avvierà dalla scheda SD.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; è stato scritto su &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;Ora puoi rimuovere la scheda SD dal lettore</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Format card as FAT32</source>
        <translation>Formatta la scheda come FAT32</translation>
    </message>
    <message>
        <source>Use custom</source>
        <translation>Immagine personalizzata</translation>
    </message>
    <message>
        <source>Select a custom .img from your computer</source>
        <translation>Scegli un file .img dal tuo computer</translation>
    </message>
    <message>
        <source>q5-orl-imager: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); use --cli to write an image from the command line</source>
        <translation>q5-orl-imager: nessuno schermo su cui aprire la finestra (né DISPLAY né WAYLAND_DISPLAY sono impostati); usa --cli per scrivere un&apos;immagine dalla riga di comando</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Consigliato)</translation>
    </message>
</context>
</TS>
