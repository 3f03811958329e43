<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ImageWriter</name>
    <message>
        <source>Flashing a board to %1 is not available in this version.</source>
        <translation>Le flashage d&apos;une carte par %1 n&apos;est pas disponible dans cette version.</translation>
    </message>
    <message>
        <source>Storage capacity is not large enough.&lt;br&gt;Needs to be at least %1 GB.</source>
        <translation>La capacité de stockage est insuffisante.&lt;br&gt;Il faut au moins %1 Go.</translation>
    </message>
    <message>
        <source>Input file is not a valid disk image.&lt;br&gt;File size %1 bytes is not a multiple of 512 bytes.</source>
        <translation>Le fichier n&apos;est pas une image disque valide.&lt;br&gt;Sa taille de %1 octets n&apos;est pas un multiple de 512 octets.</translation>
    </message>
    <message>
        <source>Image found in cache, skipping download</source>
        <translation>Image trouvée dans le cache, téléchargement ignoré</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Downloading and writing image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP: %1</source>
        <translation>IP : %1</translation>
    </message>
    <message>
        <source>Error synchronizing time. Trying again in 3 seconds</source>
        <translation>Erreur de synchronisation de l&apos;heure. Nouvel essai dans 3 secondes</translation>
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
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>Finalisation...</translation>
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
        <source>Language: </source>
        <translation>Langue : </translation>
    </message>
    <message>
        <source>Keyboard: </source>
        <translation>Clavier : </translation>
    </message>
    <message>
        <source>Website of %1</source>
        <translation>Site web de %1</translation>
    </message>
    <message>
        <source>Released: %1</source>
        <translation>Publié : %1</translation>
    </message>
    <message>
        <source>Program the device via USB DFU (Device Firmware Update)</source>
        <translation>Programmer l&apos;appareil par USB DFU (Device Firmware Update)</translation>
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
    <message>
        <source>GB</source>
        <translation>Go</translation>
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
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Go back to main menu</source>
        <translation>Revenir au menu principal</translation>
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
        <source>Online - %1 GB download</source>
        <translation>En ligne – %1 Go à télécharger</translation>
    </message>
    <message>
        <source>Connect an USB stick containing images first.&lt;br&gt;The images must be located in the root folder of the USB stick.</source>
        <translation>Branchez d&apos;abord une clé USB contenant des images.&lt;br&gt;Les images doivent se trouver à la racine de la clé USB.</translation>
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
        <source>Starting DFU operation...</source>
        <translation>Démarrage de l&apos;opération DFU...</translation>
    </message>
    <message>
        <source>No storage device selected.&lt;br&gt;Please choose a storage device and try again.</source>
        <translation>Aucun périphérique de stockage choisi.&lt;br&gt;Choisissez un périphérique de stockage et réessayez.</translation>
    </message>
    <message>
        <source>Preparing to write...</source>
        <translation>Préparation de l&apos;écriture...</translation>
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
        <source>Waiting for authentication to access USB device...</source>
        <translation>En attente de l&apos;autorisation d&apos;accès au périphérique USB...</translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
