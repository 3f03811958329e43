<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BoardEnvironment</name>
    <message>
        <source>IP: %1</source>
        <translation>IP : %1</translation>
    </message>
    <message>
        <source>Error synchronizing time. Trying again in 3 seconds</source>
        <translation>Erreur de synchronisation de l&apos;heure. Nouvel essai dans 3 secondes</translation>
    </message>
    <message>
        <source>STP is enabled on your Ethernet switch. Getting IP will take long time.</source>
        <translation>STP est activé sur votre commutateur Ethernet. L&apos;obtention de l&apos;adresse IP prendra du temps.</translation>
    </message>
</context>
<context>
    <name>BoardPopup</name>
    <message>
        <source>Board</source>
        <translation>Carte</translation>
    </message>
</context>
<context>
    <name>DfuThread</name>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Initializing DFU...</source>
        <translation>Initialisation du DFU...</translation>
    </message>
    <message>
        <source>DFU mode requires an image URL</source>
        <translation>Le mode DFU nécessite l&apos;URL d&apos;une image</translation>
    </message>
    <message>
        <source>Sending image to device (this may take several minutes)...</source>
        <translation>Envoi de l&apos;image vers l&apos;appareil (cela peut prendre plusieurs minutes)...</translation>
    </message>
    <message>
        <source>Reading image from cache/local file (no download needed)...</source>
        <translation>Lecture de l&apos;image depuis le cache ou un fichier local (aucun téléchargement nécessaire)...</translation>
    </message>
    <message>
        <source>DFU transfer failed at the end of the image: %1</source>
        <translation>Le transfert DFU a échoué à la fin de l&apos;image : %1</translation>
    </message>
    <message>
        <source>Downloading image...</source>
        <translation>Téléchargement de l&apos;image...</translation>
    </message>
    <message>
        <source>Image not found: %1</source>
        <translation>Image introuvable : %1</translation>
    </message>
    <message>
        <source>Fetching bootloader files...</source>
        <translation>Récupération des fichiers du chargeur d&apos;amorçage...</translation>
    </message>
    <message>
        <source>Sending bootloader files...</source>
        <translation>Envoi des fichiers du chargeur d&apos;amorçage...</translation>
    </message>
    <message>
        <source>Waiting for device to enter DFU mode...</source>
        <translation>En attente du passage de l&apos;appareil en mode DFU...</translation>
    </message>
    <message>
        <source>Sending %1...</source>
        <translation>Envoi de %1...</translation>
    </message>
    <message>
        <source>%1 sent</source>
        <translation>%1 envoyé</translation>
    </message>
    <message>
        <source>Waiting for device to reconnect...</source>
        <translation>En attente de la reconnexion de l&apos;appareil...</translation>
    </message>
    <message>
        <source>DFU transfer failed (%1), retrying...</source>
        <translation>Le transfert DFU a échoué (%1), nouvelle tentative...</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>Le transfert DFU a échoué lors de l&apos;envoi de %1 : %2&lt;br&gt;&lt;br&gt;Éteignez la carte, remettez les interrupteurs de démarrage en mode DFU, rétablissez l&apos;alimentation et réessayez.</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;%3</source>
        <translation>Le transfert DFU a échoué lors de l&apos;envoi de %1 : %2&lt;br&gt;&lt;br&gt;%3</translation>
    </message>
    <message>
        <source>Device is writing to eMMC (do not power off)...</source>
        <translation>L&apos;appareil écrit sur l&apos;eMMC (ne pas éteindre)...</translation>
    </message>
    <message>
        <source>The image was written, but the board did not leave USB mass storage mode after it was ejected, so the boot binaries may not have been updated.&lt;br&gt;Power off the board, set the boot switches to DFU mode again and retry.</source>
        <translation>L&apos;image a été écrite, mais la carte n&apos;a pas quitté le mode stockage de masse USB après l&apos;éjection ; les binaires de démarrage n&apos;ont peut-être pas été mis à jour.&lt;br&gt;Éteignez la carte, remettez les interrupteurs de démarrage en mode DFU et réessayez.</translation>
    </message>
    <message>
        <source>The device is still writing to eMMC %1 minutes after the transfer finished.&lt;br&gt;Do NOT power off the board yet: check the serial console and wait until write activity stops.</source>
        <translation>L&apos;appareil écrit encore sur l&apos;eMMC %1 minutes après la fin du transfert.&lt;br&gt;N&apos;éteignez PAS encore la carte : consultez la console série et attendez la fin de l&apos;écriture.</translation>
    </message>
    <message>
        <source>Image written to eMMC successfully! Power off the board and switch the boot mode to eMMC.</source>
        <translation>Image écrite sur l&apos;eMMC avec succès ! Éteignez la carte et passez le mode de démarrage sur eMMC.</translation>
    </message>
    <message>
        <source>Sending image: %1 / %2 MB (%3%)</source>
        <translation>Envoi de l&apos;image : %1 / %2 Mo (%3%)</translation>
    </message>
    <message>
        <source>Failed to create temp file for %1</source>
        <translation>Impossible de créer le fichier temporaire pour %1</translation>
    </message>
    <message>
        <source>Failed to download bootloader file: %1</source>
        <translation>Impossible de télécharger le fichier du chargeur d&apos;amorçage : %1</translation>
    </message>
    <message>
        <source>Fetching bootloader list...</source>
        <translation>Récupération de la liste des chargeurs d&apos;amorçage...</translation>
    </message>
    <message>
        <source>Failed to fetch bootloader list and no fallback hashes available. Check your network connection and try again.</source>
        <translation>Impossible de récupérer la liste des chargeurs d&apos;amorçage et aucun hachage de secours n&apos;est disponible. Vérifiez votre connexion réseau et réessayez.</translation>
    </message>
    <message>
        <source>Failed to create temporary file for DFU image</source>
        <translation>Impossible de créer le fichier temporaire pour l&apos;image DFU</translation>
    </message>
    <message>
        <source>Failed to open temporary file for DFU image</source>
        <translation>Impossible d&apos;ouvrir le fichier temporaire de l&apos;image DFU</translation>
    </message>
    <message>
        <source>Failed to initialise USB: %1</source>
        <translation>Impossible d&apos;initialiser l&apos;USB : %1</translation>
    </message>
    <message>
        <source>Failed to start the DFU transfer: %1</source>
        <translation>Impossible de démarrer le transfert DFU : %1</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>Aucun appareil DFU trouvé (VID:0x%1 PID:0x%2 alt:%3) après %4 tentatives</translation>
    </message>
    <message>
        <source>Cannot customize this image: no partition table found at its start.</source>
        <translation>Impossible de personnaliser cette image : aucune table de partitions au début.</translation>
    </message>
    <message>
        <source>Cannot customize this image: its first partition ends at %1 MB, beyond the %2 MB that can be held back for customization.</source>
        <translation>Impossible de personnaliser cette image : sa première partition se termine à %1 Mo, au-delà des %2 Mo qui peuvent être retenus pour la personnalisation.</translation>
    </message>
    <message>
        <source>Failed to create temporary file for customizing the image: %1</source>
        <translation>Impossible de créer le fichier temporaire pour personnaliser l&apos;image : %1</translation>
    </message>
    <message>
        <source>Failed to open temporary file for customizing the image: %1</source>
        <translation>Impossible d&apos;ouvrir le fichier temporaire pour personnaliser l&apos;image : %1</translation>
    </message>
    <message>
        <source>Error writing temporary file for customizing the image: %1</source>
        <translation>Erreur lors de l&apos;écriture du fichier temporaire pour personnaliser l&apos;image : %1</translation>
    </message>
    <message>
        <source>Failed to read back the customized image: %1</source>
        <translation>Impossible de relire l&apos;image personnalisée : %1</translation>
    </message>
    <message>
        <source>DFU transfer failed: %1</source>
        <translation>Le transfert DFU a échoué : %1</translation>
    </message>
    <message>
        <source>Download corrupt. Hash does not match.&lt;br&gt;The data already sent to the board is incomplete: write the image again before booting it.</source>
        <translation>Téléchargement corrompu. Le hachage ne correspond pas.&lt;br&gt;Les données déjà envoyées à la carte sont incomplètes : écrivez de nouveau l&apos;image avant de démarrer.</translation>
    </message>
    <message>
        <source>Customizing image...</source>
        <translation>Personnalisation de l&apos;image...</translation>
    </message>
    <message>
        <source>Failed to reopen image for customization: %1</source>
        <translation>Impossible de rouvrir l&apos;image pour la personnaliser : %1</translation>
    </message>
    <message>
        <source>Switching the board to USB mass storage mode...</source>
        <translation>Passage de la carte en mode stockage de masse USB...</translation>
    </message>
    <message>
        <source>The board switched to USB mass storage mode, but no disk appeared within %1 seconds.&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>La carte est passée en mode stockage de masse USB, mais aucun disque n&apos;est apparu en %1 secondes.&lt;br&gt;&lt;br&gt;Éteignez la carte, remettez les interrupteurs de démarrage en mode DFU, rétablissez l&apos;alimentation et réessayez.</translation>
    </message>
    <message>
        <source>Writing image to the board over USB mass storage...</source>
        <translation>Écriture de l&apos;image sur la carte via le stockage de masse USB...</translation>
    </message>
</context>
<context>
    <name>DfuWorkDirectory</name>
    <message>
        <source>could not be created</source>
        <translation>n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>is not writable</source>
        <translation>n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>is RAM-backed</source>
        <translation>est en mémoire vive</translation>
    </message>
    <message>
        <source>Could not find a usable temporary directory to extract the image.&lt;br&gt;Tried: %1&lt;br&gt;This is a permissions problem, not a disk space problem.</source>
        <translation>Aucun répertoire temporaire utilisable pour extraire l&apos;image.&lt;br&gt;Essayés : %1&lt;br&gt;C&apos;est un problème de droits, pas d&apos;espace disque.</translation>
    </message>
    <message>
        <source>Not enough disk space to customize the image.&lt;br&gt;About %1 MB of free space is needed, but only %2 MB is available.&lt;br&gt;Free up disk space, or write the image without customization.</source>
        <translation>Espace disque insuffisant pour personnaliser l&apos;image.&lt;br&gt;Environ %1 Mo sont nécessaires, mais seuls %2 Mo sont disponibles.&lt;br&gt;Libérez de l&apos;espace ou écrivez l&apos;image sans personnalisation.</translation>
    </message>
</context>
<context>
    <name>DfuWrapper</name>
    <message>
        <source>Failed to initialize libusb: %1</source>
        <translation>Impossible d&apos;initialiser libusb : %1</translation>
    </message>
    <message>
        <source>DFU not initialized</source>
        <translation>DFU non initialisé</translation>
    </message>
    <message>
        <source>Device search cancelled by user</source>
        <translation>Recherche de l&apos;appareil annulée par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>Aucun appareil DFU trouvé (VID:0x%1 PID:0x%2 alt:%3) après %4 tentatives</translation>
    </message>
    <message>
        <source>Failed to open DFU device: %1</source>
        <translation>Impossible d&apos;ouvrir l&apos;appareil DFU : %1</translation>
    </message>
    <message>
        <source>Found DFU device: %1:%2 alt:%3</source>
        <translation>Appareil DFU trouvé : %1:%2 alt:%3</translation>
    </message>
    <message>
        <source>No DFU device</source>
        <translation>Aucun appareil DFU</translation>
    </message>
    <message>
        <source>Cannot claim interface: %1</source>
        <translation>Impossible de réserver l&apos;interface : %1</translation>
    </message>
    <message>
        <source>Cannot set alternate interface: %1</source>
        <translation>Impossible de définir l&apos;interface alternative : %1</translation>
    </message>
    <message>
        <source>Error getting DFU status: %1</source>
        <translation>Erreur lors de la lecture de l&apos;état DFU : %1</translation>
    </message>
    <message>
        <source>Failed to load file: %1</source>
        <translation>Impossible de charger le fichier : %1</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>Téléchargement de %1...</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Le téléchargement a échoué : %1</translation>
    </message>
    <message>
        <source>Image size is not known, cannot transfer</source>
        <translation>Taille de l&apos;image inconnue, transfert impossible</translation>
    </message>
    <message>
        <source>Streaming %1 MB to device (this may take several minutes)...</source>
        <translation>Envoi de %1 Mo vers l&apos;appareil (cela peut prendre plusieurs minutes)...</translation>
    </message>
    <message>
        <source>Transfer has not been started</source>
        <translation>Le transfert n&apos;a pas été démarré</translation>
    </message>
    <message>
        <source>Transfer overran the declared image size of %1 bytes</source>
        <translation>Le transfert a dépassé la taille déclarée de l&apos;image (%1 octets)</translation>
    </message>
    <message>
        <source>Failed to open file: %1</source>
        <translation>Impossible d&apos;ouvrir le fichier : %1</translation>
    </message>
    <message>
        <source>Image file is empty, cannot transfer</source>
        <translation>Le fichier image est vide, transfert impossible</translation>
    </message>
    <message>
        <source>File read error during streaming</source>
        <translation>Erreur de lecture du fichier pendant le transfert</translation>
    </message>
    <message>
        <source>Transfer cancelled by user</source>
        <translation>Transfert annulé par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>Erreur de téléchargement : %1</translation>
    </message>
    <message>
        <source>DFU device error: state=%1 status=%2</source>
        <translation>Erreur de l&apos;appareil DFU : état=%1 statut=%2</translation>
    </message>
    <message>
        <source>Device had a stale DFU session, restarting transfer from the beginning...</source>
        <translation>L&apos;appareil avait une session DFU obsolète, reprise du transfert depuis le début...</translation>
    </message>
    <message>
        <source>Transferred %1 / %2 MB...</source>
        <translation>%1 / %2 Mo transférés...</translation>
    </message>
    <message>
        <source>Status poll error: %1</source>
        <translation>Erreur d&apos;interrogation de l&apos;état : %1</translation>
    </message>
    <message>
        <source>Device disconnected unexpectedly during manifest phase</source>
        <translation>L&apos;appareil s&apos;est déconnecté de façon inattendue pendant la phase de manifeste</translation>
    </message>
    <message>
        <source>DFU error in manifest phase: status=%1</source>
        <translation>Erreur DFU pendant la phase de manifeste : statut=%1</translation>
    </message>
    <message>
        <source>Device stayed in state %1 for more than %2 seconds</source>
        <translation>L&apos;appareil est resté dans l&apos;état %1 plus de %2 secondes</translation>
    </message>
    <message>
        <source>Transfer incomplete: sent %1 of %2 bytes</source>
        <translation>Transfert incomplet : %1 octets envoyés sur %2</translation>
    </message>
    <message>
        <source>Waiting for device to complete writing...</source>
        <translation>En attente de la fin de l&apos;écriture par l&apos;appareil...</translation>
    </message>
    <message>
        <source>Triggering eMMC boot partition write...</source>
        <translation>Déclenchement de l&apos;écriture de la partition de démarrage de l&apos;eMMC...</translation>
    </message>
    <message>
        <source>File is empty, nothing to send: %1</source>
        <translation>Le fichier est vide, rien à envoyer : %1</translation>
    </message>
    <message>
        <source>More than one DFU device offers %1 (at USB %2 and %3); connect only the board to flash</source>
        <translation>Plusieurs appareils DFU proposent %1 (sur USB %2 et %3) ; ne branchez que la carte à flasher</translation>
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
        <translation>Erreur lors de l&apos;extraction de l&apos;archive : %1</translation>
    </message>
    <message>
        <source>Error mounting FAT32 partition</source>
        <translation>Erreur lors du montage de la partition FAT32</translation>
    </message>
    <message>
        <source>Operating system did not mount FAT32 partition</source>
        <translation>Le système d&apos;exploitation n&apos;a pas monté la partition FAT32</translation>
    </message>
    <message>
        <source>Error changing to directory &apos;%1&apos;</source>
        <translation>Erreur lors du passage au répertoire « %1 »</translation>
    </message>
    <message>
        <source>Not enough space in the temporary directory for the 7-Zip archive</source>
        <translation>Espace insuffisant dans le répertoire temporaire pour l&apos;archive 7-Zip</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Download corrupt. Hash does not match</source>
        <translation>Téléchargement corrompu. Le hachage ne correspond pas</translation>
    </message>
    <message>
        <source>Error downloading: %1</source>
        <translation>Erreur de téléchargement : %1</translation>
    </message>
    <message>
        <source>starting download</source>
        <translation>démarrage du téléchargement</translation>
    </message>
    <message>
        <source>unmounting drive</source>
        <translation>démontage du lecteur</translation>
    </message>
    <message>
        <source>opening drive</source>
        <translation>ouverture du lecteur</translation>
    </message>
    <message>
        <source>Cannot open storage device &apos;%1&apos;.</source>
        <translation>Impossible d&apos;ouvrir le périphérique de stockage « %1 ».</translation>
    </message>
    <message>
        <source>discarding existing data on drive</source>
        <translation>suppression des données existantes du lecteur</translation>
    </message>
    <message>
        <source>zeroing out first and last MB of drive</source>
        <translation>mise à zéro du premier et du dernier Mo du lecteur</translation>
    </message>
    <message>
        <source>Write error while zero&apos;ing out MBR</source>
        <translation>Erreur d&apos;écriture lors de la mise à zéro du MBR</translation>
    </message>
    <message>
        <source>Write error while trying to zero out last part of card.&lt;br&gt;Card could be advertising wrong capacity (possible counterfeit).</source>
        <translation>Erreur d&apos;écriture lors de la mise à zéro de la fin de la carte.&lt;br&gt;La carte annonce peut-être une capacité erronée (contrefaçon possible).</translation>
    </message>
    <message>
        <source>Error writing file to disk</source>
        <translation>Erreur lors de l&apos;écriture du fichier sur le disque</translation>
    </message>
    <message>
        <source>Error writing to storage (while flushing)</source>
        <translation>Erreur d&apos;écriture sur le stockage (lors du vidage du tampon)</translation>
    </message>
    <message>
        <source>Error writing to storage (while fsync)</source>
        <translation>Erreur d&apos;écriture sur le stockage (pendant fsync)</translation>
    </message>
    <message>
        <source>Error writing first block (partition table)</source>
        <translation>Erreur lors de l&apos;écriture du premier bloc (table de partitions)</translation>
    </message>
    <message>
        <source>Customizing image</source>
        <translation>Personnalisation de l&apos;image</translation>
    </message>
    <message>
        <source>Error reading from storage.&lt;br&gt;SD card may be broken.</source>
        <translation>Erreur de lecture du stockage.&lt;br&gt;La carte SD est peut-être défectueuse.</translation>
    </message>
    <message>
        <source>Verifying write failed. Contents of SD card is different from what was written to it.</source>
        <translation>La vérification de l&apos;écriture a échoué. Le contenu de la carte SD diffère de ce qui y a été écrit.</translation>
    </message>
    <message>
        <source>The storage device &apos;%1&apos; is still in use: a file system on it is mounted or another program has it open. Close what uses it and try again.</source>
        <translation>Le périphérique de stockage « %1 » est encore utilisé : un système de fichiers y est monté ou un autre programme l&apos;a ouvert. Fermez ce qui l&apos;utilise et réessayez.</translation>
    </message>
    <message>
        <source>Not enough memory to customize the image</source>
        <translation>Mémoire insuffisante pour personnaliser l&apos;image</translation>
    </message>
    <message>
        <source>Customizing the image failed</source>
        <translation>La personnalisation de l&apos;image a échoué</translation>
    </message>
</context>
<context>
    <name>DriveDelegate</name>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>Mounted as %1</source>
        <translation>Monté sur %1</translation>
    </message>
    <message>
        <source>[WRITE PROTECTED]</source>
        <translation>[PROTÉGÉ EN ÉCRITURE]</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>SYSTÈME</translation>
    </message>
</context>
<context>
    <name>DriveFormatThread</name>
    <message>
        <source>Error formatting (through udisks2)</source>
        <translation>Erreur lors du formatage (via udisks2)</translation>
    </message>
    <message>
        <source>Partitioning did not create expected FAT partition %1</source>
        <translation>Le partitionnement n&apos;a pas créé la partition FAT attendue %1</translation>
    </message>
    <message>
        <source>Error starting sfdisk</source>
        <translation>Erreur au lancement de sfdisk</translation>
    </message>
    <message>
        <source>Error partitioning: %1</source>
        <translation>Erreur de partitionnement : %1</translation>
    </message>
    <message>
        <source>Error starting mkfs.fat</source>
        <translation>Erreur au lancement de mkfs.fat</translation>
    </message>
    <message>
        <source>Error running mkfs.fat: %1</source>
        <translation>Erreur lors de l&apos;exécution de mkfs.fat : %1</translation>
    </message>
</context>
<context>
    <name>Drivelist</name>
    <message>
        <source>Internal SD card reader</source>
        <translation>Lecteur de cartes SD interne</translation>
    </message>
</context>
<context>
    <name>GeneralOptionsPage</name>
    <message>
        <source>Set hostname:</source>
        <translation>Nom d&apos;hôte :</translation>
    </message>
    <message>
        <source>Set username and password</source>
        <translation>Définir le nom d&apos;utilisateur et le mot de passe</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password is required!</source>
        <translation>Mot de passe requis !</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Configure wireless LAN</source>
        <translation>Configurer le Wi-Fi</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID :</translation>
    </message>
    <message>
        <source>Wireless LAN password</source>
        <translation>Mot de passe Wi-Fi</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Hidden SSID</source>
        <translation>SSID masqué</translation>
    </message>
    <message>
        <source>Wireless LAN country:</source>
        <translation>Pays du Wi-Fi :</translation>
    </message>
    <message>
        <source>Set locale settings</source>
        <translation>Définir les paramètres régionaux</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Fuseau horaire :</translation>
    </message>
    <message>
        <source>Keyboard layout:</source>
        <translation>Disposition du clavier :</translation>
    </message>
    <message>
        <source>Set Disk Encryption (Cryptsetup)</source>
        <translation>Chiffrer le disque (Cryptsetup)</translation>
    </message>
    <message>
        <source>Disk Password:</source>
        <translation>Mot de passe du disque :</translation>
    </message>
    <message>
        <source>Write sdcard&apos;s image to eMMC on first boot</source>
        <translation>Copier l&apos;image de la carte SD sur l&apos;eMMC au premier démarrage</translation>
    </message>
    <message>
        <source>The SSID must be 1 to 32 bytes long, without line breaks or other control characters.</source>
        <translation>Le SSID doit compter de 1 à 32 octets, sans saut de ligne ni autre caractère de contrôle.</translation>
    </message>
    <message>
        <source>The saved key belongs to the previous SSID: enter the password again.</source>
        <translation>La clé enregistrée appartient au SSID précédent : saisissez à nouveau le mot de passe.</translation>
    </message>
</context>
<context>
    <name>ImPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ImageFileDialog</name>
    <message>
        <source>Select image</source>
        <translation>Choisir une image</translation>
    </message>
</context>
<context>
    <name>JobButtons</name>
    <message>
        <source>CANCEL WRITE</source>
        <translation>ANNULER L&apos;ÉCRITURE</translation>
    </message>
    <message>
        <source>CANCEL VERIFY</source>
        <translation>ANNULER LA VÉRIFICATION</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>JobPreparation</name>
    <message>
        <source>Authentication failed or was cancelled.&lt;br&gt;DFU operation requires elevated privileges to access the USB device.</source>
        <translation>L&apos;authentification a échoué ou a été annulée.&lt;br&gt;L&apos;opération DFU nécessite des privilèges élevés pour accéder au périphérique USB.</translation>
    </message>
    <message>
        <source>Storage capacity is not large enough.&lt;br&gt;Needs to be at least %1.</source>
        <translation>La capacité de stockage est insuffisante.&lt;br&gt;Il faut au moins %1.</translation>
    </message>
    <message>
        <source>Input file is not a valid disk image.&lt;br&gt;File size %1 bytes is not a multiple of 512 bytes.</source>
        <translation>Le fichier n&apos;est pas une image disque valide.&lt;br&gt;Sa taille de %1 octets n&apos;est pas un multiple de 512 octets.</translation>
    </message>
    <message>
        <source>Image found in cache, skipping download</source>
        <translation>Image trouvée dans le cache, téléchargement ignoré</translation>
    </message>
</context>
<context>
    <name>JobFollower</name>
    <message>
        <source>Downloading and writing image</source>
        <translation>Téléchargement et écriture de l'image</translation>
    </message>
</context>
<context>
    <name>JobOptionsPage</name>
    <message>
        <source>Play sound when finished</source>
        <translation>Émettre un son à la fin</translation>
    </message>
    <message>
        <source>Eject media when finished</source>
        <translation>Éjecter le support à la fin</translation>
    </message>
    <message>
        <source>Serial Port </source>
        <translation>Port série </translation>
    </message>
    <message>
        <source>Reload the serial ports</source>
        <translation>Recharger les ports série</translation>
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
        <translation>Langue : </translation>
    </message>
    <message>
        <source>Keyboard: </source>
        <translation>Clavier : </translation>
    </message>
</context>
<context>
    <name>LocalFileExtractThread</name>
    <message>
        <source>opening image file</source>
        <translation>ouverture du fichier image</translation>
    </message>
    <message>
        <source>Error opening image file &apos;%1&apos;: %2</source>
        <translation>Erreur lors de l&apos;ouverture du fichier image &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>MsgPopup</name>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUER</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>QUITTER</translation>
    </message>
</context>
<context>
    <name>NetworkBootImageSink</name>
    <message>
        <source>Error writing file to disk</source>
        <translation>Erreur lors de l&apos;écriture du fichier sur le disque</translation>
    </message>
</context>
<context>
    <name>OptionsPopup</name>
    <message>
        <source>OS Customization</source>
        <translation>Personnalisation de l&apos;OS</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ENREGISTRER</translation>
    </message>
</context>
<context>
    <name>OsDelegate</name>
    <message>
        <source>Website of %1</source>
        <translation>Site web de %1</translation>
    </message>
    <message>
        <source>Released: %1</source>
        <translation>Publié : %1</translation>
    </message>
    <message>
        <source>Cached on your computer</source>
        <translation>En cache sur votre ordinateur</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Fichier local</translation>
    </message>
    <message>
        <source>Online - %1 download</source>
        <translation>En ligne – %1 à télécharger</translation>
    </message>
</context>
<context>
    <name>OsPopup</name>
    <message>
        <source>Operating System</source>
        <translation>Système d&apos;exploitation</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Go back to main menu</source>
        <translation>Revenir au menu principal</translation>
    </message>
</context>
<context>
    <name>PolkitAction</name>
    <message>
        <source>Serve a board&apos;s boot files over the network</source>
        <translation>Servir les fichiers de démarrage d&apos;une carte sur le réseau</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to configure the Ethernet port towards the board and to serve its boot files and image over DHCP and TFTP while the board is flashed</source>
        <translation>Q5 Orlith Imager a besoin des droits d&apos;administrateur pour configurer le port Ethernet relié à la carte et servir ses fichiers de démarrage et l&apos;image par DHCP et TFTP pendant l&apos;écriture de la carte</translation>
    </message>
    <message>
        <source>Give users access to boards in USB flashing mode</source>
        <translation>Donner aux utilisateurs l&apos;accès aux cartes en mode de flashage USB</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to install a udev rule (/etc/udev/rules.d/60-q5-orl-imager-dfu.rules) that lets you flash AM62x boards connected over USB</source>
        <translation>Q5 Orlith Imager a besoin des droits d&apos;administrateur pour installer une règle udev (/etc/udev/rules.d/60-q5-orl-imager-dfu.rules) qui vous permet de flasher les cartes AM62x connectées en USB</translation>
    </message>
</context>
<context>
    <name>ProgressDisplay</name>
    <message>
        <source>Starting DFU operation...</source>
        <translation>Démarrage de l&apos;opération DFU...</translation>
    </message>
    <message>
        <source>Preparing to write...</source>
        <translation>Préparation de l&apos;écriture...</translation>
    </message>
    <message>
        <source>Waiting for authentication to access USB device...</source>
        <translation>En attente de l&apos;autorisation d&apos;accès au périphérique USB...</translation>
    </message>
    <message>
        <source>Downloading... %1%</source>
        <translation>Téléchargement... %1%</translation>
    </message>
    <message>
        <source>Preparing image... %1%</source>
        <translation>Préparation de l&apos;image... %1%</translation>
    </message>
    <message>
        <source>Writing... %1%</source>
        <translation>Écriture... %1%</translation>
    </message>
    <message>
        <source>Sending... %1%</source>
        <translation>Envoi... %1%</translation>
    </message>
    <message>
        <source>Verifying... %1%</source>
        <translation>Vérification... %1%</translation>
    </message>
    <message>
        <source>Preparing to write... (%1)</source>
        <translation>Préparation de l&apos;écriture... (%1)</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>Finalisation...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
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
        <translation>Activer SSH</translation>
    </message>
    <message>
        <source>Use password authentication</source>
        <translation>Utiliser l&apos;authentification par mot de passe</translation>
    </message>
    <message>
        <source>Allow public-key authentication only</source>
        <translation>Autoriser uniquement l&apos;authentification par clé publique</translation>
    </message>
    <message>
        <source>Set authorized_keys for &apos;%1&apos;:</source>
        <translation>authorized_keys pour « %1 » :</translation>
    </message>
    <message>
        <source>SSH public key %1</source>
        <translation>Clé publique SSH %1</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>Supprimer la clé</translation>
    </message>
    <message>
        <source>Delete Key %1</source>
        <translation>Supprimer la clé %1</translation>
    </message>
    <message>
        <source>Add SSH Key</source>
        <translation>Ajouter une clé SSH</translation>
    </message>
    <message>
        <source>RUN SSH-KEYGEN</source>
        <translation>LANCER SSH-KEYGEN</translation>
    </message>
    <message>
        <source>Enable VNC</source>
        <translation>Activer VNC</translation>
    </message>
    <message>
        <source>VNC Password is required!</source>
        <translation>Mot de passe VNC requis !</translation>
    </message>
    <message>
        <source>VNC Password:</source>
        <translation>Mot de passe VNC :</translation>
    </message>
    <message>
        <source>Gadgets</source>
        <translation>Gadgets</translation>
    </message>
    <message>
        <source>Enable Storage Gadget</source>
        <translation>Activer le gadget de stockage</translation>
    </message>
    <message>
        <source>Enable Ethernet Gadget</source>
        <translation>Activer le gadget Ethernet</translation>
    </message>
    <message>
        <source>Enable Serial Gadgets</source>
        <translation>Activer les gadgets série</translation>
    </message>
</context>
<context>
    <name>StoragePopup</name>
    <message>
        <source>Storage</source>
        <translation>Stockage</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>Mode DFU (eMMC)</translation>
    </message>
    <message>
        <source>Program the device via USB DFU (Device Firmware Update)</source>
        <translation>Programmer l&apos;appareil par USB DFU (Device Firmware Update)</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>Démarrage réseau</translation>
    </message>
    <message>
        <source>Writes the image to the card&apos;s internal eMMC memory over the network</source>
        <translation>Écrit l&apos;image dans la mémoire eMMC interne de la carte par le réseau</translation>
    </message>
    <message>
        <source>No storage devices found</source>
        <translation>Aucun périphérique de stockage trouvé</translation>
    </message>
    <message>
        <source>Exclude System Drives</source>
        <translation>Exclure les disques système</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Transfer cancelled</source>
        <translation>Transfert annulé</translation>
    </message>
    <message>
        <source>Cannot find serial port!</source>
        <translation>Port série introuvable !</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Impossible d&apos;ouvrir le fichier : %1</translation>
    </message>
    <message>
        <source>Unable to open port: %1</source>
        <translation>Impossible d&apos;ouvrir le port : %1</translation>
    </message>
    <message>
        <source>Status timeout</source>
        <translation>Délai d&apos;attente de l&apos;état dépassé</translation>
    </message>
    <message>
        <source>Block %1 was refused %2 times</source>
        <translation>Le bloc %1 a été refusé %2 fois</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Délai dépassé</translation>
    </message>
    <message>
        <source>Incorrect start of XMODEM transmission (0x%1)</source>
        <translation>Début de transmission XMODEM incorrect (0x%1)</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>Impossible de lire le fichier : %1</translation>
    </message>
</context>
<context>
    <name>WriteInPlaceThread</name>
    <message>
        <source>Process cancelled by user. Please power cycle the board before retrying!</source>
        <translation>Opération annulée par l&apos;utilisateur. Éteignez puis rallumez la carte avant de réessayer !</translation>
    </message>
    <message>
        <source>Uniflash not supported for this board. This error indicates corrupted json configuration!</source>
        <translation>Uniflash n&apos;est pas pris en charge pour cette carte. Cette erreur indique une configuration JSON corrompue !</translation>
    </message>
    <message>
        <source>Failed downloading boot files!</source>
        <translation>Échec du téléchargement des fichiers de démarrage !</translation>
    </message>
    <message>
        <source>Downloading boot files</source>
        <translation>Téléchargement des fichiers de démarrage</translation>
    </message>
    <message>
        <source>Timeout while downloading boot files!</source>
        <translation>Délai dépassé lors du téléchargement des fichiers de démarrage !</translation>
    </message>
    <message>
        <source>Error comm start with netfeeder server</source>
        <translation>Erreur au démarrage de la communication avec le serveur netfeeder</translation>
    </message>
    <message>
        <source>Netfeeder binary not found. Probably package corrupted!</source>
        <translation>Programme netfeeder introuvable. Le paquet est probablement corrompu !</translation>
    </message>
    <message>
        <source>Downloading image</source>
        <translation>Téléchargement de l&apos;image</translation>
    </message>
    <message>
        <source>Download extract failed!</source>
        <translation>Échec du téléchargement et de l&apos;extraction !</translation>
    </message>
    <message>
        <source>The board is awaiting to boot</source>
        <translation>La carte attend de démarrer</translation>
    </message>
    <message>
        <source>Error connecting Netfeeder server</source>
        <translation>Erreur de connexion au serveur netfeeder</translation>
    </message>
    <message>
        <source>Error starting communication with board</source>
        <translation>Erreur au démarrage de la communication avec la carte</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Délai dépassé</translation>
    </message>
    <message>
        <source>Error sending file with XMODEM: </source>
        <translation>Erreur lors de l&apos;envoi du fichier par XMODEM : </translation>
    </message>
    <message>
        <source>TFTP server failed to send image file!</source>
        <translation>Le serveur TFTP n&apos;a pas pu envoyer le fichier image !</translation>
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
        <translation>Carte</translation>
    </message>
    <message>
        <source>CHOOSE DEVICE</source>
        <translation>CHOISIR LA CARTE</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Système d&apos;exploitation</translation>
    </message>
    <message>
        <source>CHOOSE OS</source>
        <translation>CHOISIR L&apos;OS</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Stockage</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>Mode DFU (eMMC)</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>Démarrage réseau</translation>
    </message>
    <message>
        <source>CHOOSE STORAGE</source>
        <translation>CHOISIR LE STOCKAGE</translation>
    </message>
    <message>
        <source>Using custom repository: %1</source>
        <translation>Dépôt personnalisé : %1</translation>
    </message>
    <message>
        <source>Network not ready yet</source>
        <translation>Réseau pas encore prêt</translation>
    </message>
    <message>
        <source>Keyboard navigation: &lt;tab&gt; navigate to next button &lt;space&gt; press button/select item &lt;arrow up/down&gt; go up/down in lists</source>
        <translation>Navigation au clavier : &lt;tab&gt; bouton suivant &lt;espace&gt; appuyer sur le bouton/choisir l&apos;élément &lt;flèche haut/bas&gt; monter/descendre dans les listes</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager is still busy.&lt;br&gt;Are you sure you want to quit?</source>
        <translation>Q5 Orlith Imager est encore occupé.&lt;br&gt;Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>There is a newer version of Imager available.&lt;br&gt;Would you like to visit the website to download it?</source>
        <translation>Une nouvelle version d&apos;Imager est disponible.&lt;br&gt;Voulez-vous visiter le site web pour la télécharger ?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Connect an USB stick containing images first.&lt;br&gt;The images must be located in the root folder of the USB stick.</source>
        <translation>Branchez d&apos;abord une clé USB contenant des images.&lt;br&gt;Les images doivent se trouver à la racine de la clé USB.</translation>
    </message>
    <message>
        <source>Boot Mode Switch</source>
        <translation>Interrupteurs de mode de démarrage</translation>
    </message>
    <message>
        <source>Configure the boot mode switches for DFU Boot as shown in the image.</source>
        <translation>Réglez les interrupteurs de mode de démarrage sur le démarrage DFU comme sur l&apos;image.</translation>
    </message>
    <message>
        <source>SD card is write protected.&lt;br&gt;Push the lock switch on the left side of the card upwards, and try again.</source>
        <translation>La carte SD est protégée en écriture.&lt;br&gt;Poussez vers le haut le verrou sur le côté gauche de la carte et réessayez.</translation>
    </message>
    <message>
        <source>Image will be sent to device via DFU.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>L&apos;image sera envoyée à l&apos;appareil par DFU.&lt;br&gt;Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>All existing data on &apos;%1&apos; will be erased.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>Toutes les données de « %1 » seront effacées.&lt;br&gt;Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>No storage device selected.&lt;br&gt;Please choose a storage device and try again.</source>
        <translation>Aucun périphérique de stockage choisi.&lt;br&gt;Choisissez un périphérique de stockage et réessayez.</translation>
    </message>
    <message>
        <source>Write Successful</source>
        <translation>Écriture réussie</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been erased&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; a été effacé&lt;br&gt;&lt;br&gt;Vous pouvez maintenant retirer la carte SD du lecteur</translation>
    </message>
    <message>
        <source>DFU programming completed successfully!&lt;br&gt;&lt;br&gt;After powering off the card, set the boot mode switches to eMMC Boot as shown in the image. Upon restoring power, the system will boot automatically.</source>
        <translation>Programmation DFU terminée avec succès !&lt;br&gt;&lt;br&gt;Après avoir mis la carte hors tension, réglez les interrupteurs de mode de démarrage sur le démarrage eMMC comme sur l&apos;image. À la remise sous tension, le système démarrera de lui-même.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;The process is complete. You can connect to the board via the serial port.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; a été écrit sur &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;L&apos;opération est terminée. Vous pouvez vous connecter à la carte par le port série.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader. With the board powered off, insert the SD card and set the boot mode switches to SD Boot as shown in the image. Upon restoring power, the system will boot from the SD card.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; a été écrit sur &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;Vous pouvez maintenant retirer la carte SD du lecteur. Carte éteinte, insérez la carte SD et réglez les interrupteurs de mode de démarrage sur le démarrage SD comme sur l&apos;image. À la remise sous tension, le système démarrera depuis la carte SD.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; a été écrit sur &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;Vous pouvez maintenant retirer la carte SD du lecteur</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Format card as FAT32</source>
        <translation>Formater la carte en FAT32</translation>
    </message>
    <message>
        <source>Use custom</source>
        <translation>Image personnalisée</translation>
    </message>
    <message>
        <source>Select a custom .img from your computer</source>
        <translation>Choisir un fichier .img sur votre ordinateur</translation>
    </message>
    <message>
        <source>q5-orl-imager: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); use --cli to write an image from the command line</source>
        <translation>q5-orl-imager : aucun écran pour ouvrir la fenêtre (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini) ; utilisez --cli pour écrire une image en ligne de commande</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Recommandé)</translation>
    </message>
</context>
</TS>
