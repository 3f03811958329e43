<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BoardEnvironment</name>
    <message>
        <source>IP: %1</source>
        <translation>IP: %1</translation>
    </message>
    <message>
        <source>Error synchronizing time. Trying again in 3 seconds</source>
        <translation>Fehler beim Abgleich der Uhrzeit. Neuer Versuch in 3 Sekunden</translation>
    </message>
    <message>
        <source>STP is enabled on your Ethernet switch. Getting IP will take long time.</source>
        <translation>STP ist auf Ihrem Ethernet-Switch aktiviert. Das Beziehen einer IP-Adresse dauert lange.</translation>
    </message>
</context>
<context>
    <name>BoardPopup</name>
    <message>
        <source>Board</source>
        <translation>Platine</translation>
    </message>
</context>
<context>
    <name>DfuThread</name>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Initializing DFU...</source>
        <translation>DFU wird initialisiert...</translation>
    </message>
    <message>
        <source>DFU mode requires an image URL</source>
        <translation>Der DFU-Modus benötigt eine Abbild-URL</translation>
    </message>
    <message>
        <source>Sending image to device (this may take several minutes)...</source>
        <translation>Abbild wird an das Gerät gesendet (dies kann einige Minuten dauern)...</translation>
    </message>
    <message>
        <source>Reading image from cache/local file (no download needed)...</source>
        <translation>Abbild wird aus dem Cache bzw. der lokalen Datei gelesen (kein Download nötig)...</translation>
    </message>
    <message>
        <source>DFU transfer failed at the end of the image: %1</source>
        <translation>DFU-Übertragung am Ende des Abbilds fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Downloading image...</source>
        <translation>Abbild wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Image not found: %1</source>
        <translation>Abbild nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Fetching bootloader files...</source>
        <translation>Bootloader-Dateien werden abgerufen...</translation>
    </message>
    <message>
        <source>Sending bootloader files...</source>
        <translation>Bootloader-Dateien werden gesendet...</translation>
    </message>
    <message>
        <source>Waiting for device to enter DFU mode...</source>
        <translation>Warten, bis das Gerät in den DFU-Modus wechselt...</translation>
    </message>
    <message>
        <source>Sending %1...</source>
        <translation>%1 wird gesendet...</translation>
    </message>
    <message>
        <source>%1 sent</source>
        <translation>%1 gesendet</translation>
    </message>
    <message>
        <source>Waiting for device to reconnect...</source>
        <translation>Warten, bis sich das Gerät wieder verbindet...</translation>
    </message>
    <message>
        <source>DFU transfer failed (%1), retrying...</source>
        <translation>DFU-Übertragung fehlgeschlagen (%1), neuer Versuch...</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>DFU-Übertragung beim Senden von %1 fehlgeschlagen: %2&lt;br&gt;&lt;br&gt;Schalten Sie die Platine aus, stellen Sie die Boot-Schalter wieder auf DFU-Modus, schalten Sie sie ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;%3</source>
        <translation>DFU-Übertragung beim Senden von %1 fehlgeschlagen: %2&lt;br&gt;&lt;br&gt;%3</translation>
    </message>
    <message>
        <source>Device is writing to eMMC (do not power off)...</source>
        <translation>Das Gerät schreibt in den eMMC (nicht ausschalten)...</translation>
    </message>
    <message>
        <source>The image was written, but the board did not leave USB mass storage mode after it was ejected, so the boot binaries may not have been updated.&lt;br&gt;Power off the board, set the boot switches to DFU mode again and retry.</source>
        <translation>Das Abbild wurde geschrieben, aber die Platine hat den USB-Massenspeichermodus nach dem Auswerfen nicht verlassen; die Boot-Dateien wurden daher möglicherweise nicht aktualisiert.&lt;br&gt;Schalten Sie die Platine aus, stellen Sie die Boot-Schalter wieder auf DFU-Modus und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The device is still writing to eMMC %1 minutes after the transfer finished.&lt;br&gt;Do NOT power off the board yet: check the serial console and wait until write activity stops.</source>
        <translation>Das Gerät schreibt %1 Minuten nach Ende der Übertragung noch immer in den eMMC.&lt;br&gt;Schalten Sie die Platine NOCH NICHT aus: Prüfen Sie die serielle Konsole und warten Sie, bis der Schreibvorgang endet.</translation>
    </message>
    <message>
        <source>Image written to eMMC successfully! Power off the board and switch the boot mode to eMMC.</source>
        <translation>Abbild erfolgreich in den eMMC geschrieben! Schalten Sie die Platine aus und stellen Sie den Boot-Modus auf eMMC.</translation>
    </message>
    <message>
        <source>Sending image: %1 / %2 MB (%3%)</source>
        <translation>Abbild wird gesendet: %1 / %2 MB (%3%)</translation>
    </message>
    <message>
        <source>Failed to create temp file for %1</source>
        <translation>Temporäre Datei für %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Failed to download bootloader file: %1</source>
        <translation>Bootloader-Datei konnte nicht heruntergeladen werden: %1</translation>
    </message>
    <message>
        <source>Fetching bootloader list...</source>
        <translation>Bootloader-Liste wird abgerufen...</translation>
    </message>
    <message>
        <source>Failed to fetch bootloader list and no fallback hashes available. Check your network connection and try again.</source>
        <translation>Die Bootloader-Liste konnte nicht abgerufen werden, und es gibt keine Ersatz-Prüfsummen. Prüfen Sie Ihre Netzwerkverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Failed to create temporary file for DFU image</source>
        <translation>Temporäre Datei für das DFU-Abbild konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Failed to open temporary file for DFU image</source>
        <translation>Temporäre Datei für das DFU-Abbild konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Failed to initialise USB: %1</source>
        <translation>USB konnte nicht initialisiert werden: %1</translation>
    </message>
    <message>
        <source>Failed to start the DFU transfer: %1</source>
        <translation>DFU-Übertragung konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>Kein DFU-Gerät gefunden (VID:0x%1 PID:0x%2 alt:%3) nach %4 Versuchen</translation>
    </message>
    <message>
        <source>Cannot customize this image: no partition table found at its start.</source>
        <translation>Dieses Abbild kann nicht angepasst werden: An seinem Anfang steht keine Partitionstabelle.</translation>
    </message>
    <message>
        <source>Cannot customize this image: its first partition ends at %1 MB, beyond the %2 MB that can be held back for customization.</source>
        <translation>Dieses Abbild kann nicht angepasst werden: Seine erste Partition endet bei %1 MB, jenseits der %2 MB, die für die Anpassung zurückgehalten werden können.</translation>
    </message>
    <message>
        <source>Failed to create temporary file for customizing the image: %1</source>
        <translation>Temporäre Datei zum Anpassen des Abbilds konnte nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>Failed to open temporary file for customizing the image: %1</source>
        <translation>Temporäre Datei zum Anpassen des Abbilds konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Error writing temporary file for customizing the image: %1</source>
        <translation>Fehler beim Schreiben der temporären Datei zum Anpassen des Abbilds: %1</translation>
    </message>
    <message>
        <source>Failed to read back the customized image: %1</source>
        <translation>Das angepasste Abbild konnte nicht zurückgelesen werden: %1</translation>
    </message>
    <message>
        <source>DFU transfer failed: %1</source>
        <translation>DFU-Übertragung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Download corrupt. Hash does not match.&lt;br&gt;The data already sent to the board is incomplete: write the image again before booting it.</source>
        <translation>Download beschädigt. Prüfsumme stimmt nicht überein.&lt;br&gt;Die bereits an die Platine gesendeten Daten sind unvollständig: Schreiben Sie das Abbild erneut, bevor Sie davon starten.</translation>
    </message>
    <message>
        <source>Customizing image...</source>
        <translation>Abbild wird angepasst...</translation>
    </message>
    <message>
        <source>Failed to reopen image for customization: %1</source>
        <translation>Abbild konnte zum Anpassen nicht erneut geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Switching the board to USB mass storage mode...</source>
        <translation>Platine wird in den USB-Massenspeichermodus geschaltet...</translation>
    </message>
    <message>
        <source>The board switched to USB mass storage mode, but no disk appeared within %1 seconds.&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>Die Platine ist in den USB-Massenspeichermodus gewechselt, aber innerhalb von %1 Sekunden ist kein Datenträger erschienen.&lt;br&gt;&lt;br&gt;Schalten Sie die Platine aus, stellen Sie die Boot-Schalter wieder auf DFU-Modus, schalten Sie sie ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Writing image to the board over USB mass storage...</source>
        <translation>Abbild wird per USB-Massenspeicher auf die Platine geschrieben...</translation>
    </message>
</context>
<context>
    <name>DfuWorkDirectory</name>
    <message>
        <source>could not be created</source>
        <translation>konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>is not writable</source>
        <translation>ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>is RAM-backed</source>
        <translation>liegt im Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Could not find a usable temporary directory to extract the image.&lt;br&gt;Tried: %1&lt;br&gt;This is a permissions problem, not a disk space problem.</source>
        <translation>Kein verwendbares temporäres Verzeichnis zum Entpacken des Abbilds gefunden.&lt;br&gt;Versucht: %1&lt;br&gt;Das ist ein Berechtigungsproblem, kein Speicherplatzproblem.</translation>
    </message>
    <message>
        <source>Not enough disk space to customize the image.&lt;br&gt;About %1 MB of free space is needed, but only %2 MB is available.&lt;br&gt;Free up disk space, or write the image without customization.</source>
        <translation>Nicht genug Speicherplatz, um das Abbild anzupassen.&lt;br&gt;Benötigt werden etwa %1 MB, verfügbar sind nur %2 MB.&lt;br&gt;Geben Sie Speicherplatz frei oder schreiben Sie das Abbild ohne Anpassung.</translation>
    </message>
</context>
<context>
    <name>DfuWrapper</name>
    <message>
        <source>Failed to initialize libusb: %1</source>
        <translation>libusb konnte nicht initialisiert werden: %1</translation>
    </message>
    <message>
        <source>DFU not initialized</source>
        <translation>DFU nicht initialisiert</translation>
    </message>
    <message>
        <source>Device search cancelled by user</source>
        <translation>Gerätesuche vom Benutzer abgebrochen</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>Kein DFU-Gerät gefunden (VID:0x%1 PID:0x%2 alt:%3) nach %4 Versuchen</translation>
    </message>
    <message>
        <source>Failed to open DFU device: %1</source>
        <translation>DFU-Gerät konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Found DFU device: %1:%2 alt:%3</source>
        <translation>DFU-Gerät gefunden: %1:%2 alt:%3</translation>
    </message>
    <message>
        <source>No DFU device</source>
        <translation>Kein DFU-Gerät</translation>
    </message>
    <message>
        <source>Cannot claim interface: %1</source>
        <translation>Schnittstelle kann nicht belegt werden: %1</translation>
    </message>
    <message>
        <source>Cannot set alternate interface: %1</source>
        <translation>Alternative Schnittstelle kann nicht gesetzt werden: %1</translation>
    </message>
    <message>
        <source>Error getting DFU status: %1</source>
        <translation>Fehler beim Abfragen des DFU-Status: %1</translation>
    </message>
    <message>
        <source>Failed to load file: %1</source>
        <translation>Datei konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>%1 wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Download fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Image size is not known, cannot transfer</source>
        <translation>Abbildgröße unbekannt, Übertragung nicht möglich</translation>
    </message>
    <message>
        <source>Streaming %1 MB to device (this may take several minutes)...</source>
        <translation>%1 MB werden an das Gerät übertragen (dies kann einige Minuten dauern)...</translation>
    </message>
    <message>
        <source>Transfer has not been started</source>
        <translation>Die Übertragung wurde nicht gestartet</translation>
    </message>
    <message>
        <source>Transfer overran the declared image size of %1 bytes</source>
        <translation>Die Übertragung hat die angegebene Abbildgröße von %1 Bytes überschritten</translation>
    </message>
    <message>
        <source>Failed to open file: %1</source>
        <translation>Datei konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Image file is empty, cannot transfer</source>
        <translation>Abbilddatei ist leer, Übertragung nicht möglich</translation>
    </message>
    <message>
        <source>File read error during streaming</source>
        <translation>Lesefehler der Datei während der Übertragung</translation>
    </message>
    <message>
        <source>Transfer cancelled by user</source>
        <translation>Übertragung vom Benutzer abgebrochen</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>Downloadfehler: %1</translation>
    </message>
    <message>
        <source>DFU device error: state=%1 status=%2</source>
        <translation>DFU-Gerätefehler: Zustand=%1 Status=%2</translation>
    </message>
    <message>
        <source>Device had a stale DFU session, restarting transfer from the beginning...</source>
        <translation>Das Gerät hatte eine veraltete DFU-Sitzung, die Übertragung beginnt von vorn...</translation>
    </message>
    <message>
        <source>Transferred %1 / %2 MB...</source>
        <translation>%1 / %2 MB übertragen...</translation>
    </message>
    <message>
        <source>Status poll error: %1</source>
        <translation>Fehler bei der Statusabfrage: %1</translation>
    </message>
    <message>
        <source>Device disconnected unexpectedly during manifest phase</source>
        <translation>Gerät wurde in der Manifest-Phase unerwartet getrennt</translation>
    </message>
    <message>
        <source>DFU error in manifest phase: status=%1</source>
        <translation>DFU-Fehler in der Manifest-Phase: Status=%1</translation>
    </message>
    <message>
        <source>Device stayed in state %1 for more than %2 seconds</source>
        <translation>Das Gerät blieb länger als %2 Sekunden im Zustand %1</translation>
    </message>
    <message>
        <source>Transfer incomplete: sent %1 of %2 bytes</source>
        <translation>Übertragung unvollständig: %1 von %2 Bytes gesendet</translation>
    </message>
    <message>
        <source>Waiting for device to complete writing...</source>
        <translation>Warten, bis das Gerät das Schreiben abgeschlossen hat...</translation>
    </message>
    <message>
        <source>Triggering eMMC boot partition write...</source>
        <translation>Schreiben der eMMC-Boot-Partition wird ausgelöst...</translation>
    </message>
    <message>
        <source>File is empty, nothing to send: %1</source>
        <translation>Datei ist leer, nichts zu senden: %1</translation>
    </message>
    <message>
        <source>More than one DFU device offers %1 (at USB %2 and %3); connect only the board to flash</source>
        <translation>Mehr als ein DFU-Gerät bietet %1 an (an USB %2 und %3); schließen Sie nur die zu flashende Platine an</translation>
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
        <translation>Fehler beim Entpacken des Archivs: %1</translation>
    </message>
    <message>
        <source>Error mounting FAT32 partition</source>
        <translation>Fehler beim Einhängen der FAT32-Partition</translation>
    </message>
    <message>
        <source>Operating system did not mount FAT32 partition</source>
        <translation>Das Betriebssystem hat die FAT32-Partition nicht eingehängt</translation>
    </message>
    <message>
        <source>Error changing to directory &apos;%1&apos;</source>
        <translation>Fehler beim Wechseln in das Verzeichnis „%1“</translation>
    </message>
    <message>
        <source>Not enough space in the temporary directory for the 7-Zip archive</source>
        <translation>Nicht genug Platz im temporären Verzeichnis für das 7-Zip-Archiv</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Download corrupt. Hash does not match</source>
        <translation>Download beschädigt. Prüfsumme stimmt nicht überein</translation>
    </message>
    <message>
        <source>Error downloading: %1</source>
        <translation>Fehler beim Herunterladen: %1</translation>
    </message>
    <message>
        <source>starting download</source>
        <translation>Download wird gestartet</translation>
    </message>
    <message>
        <source>unmounting drive</source>
        <translation>Laufwerk wird ausgehängt</translation>
    </message>
    <message>
        <source>opening drive</source>
        <translation>Laufwerk wird geöffnet</translation>
    </message>
    <message>
        <source>Cannot open storage device &apos;%1&apos;.</source>
        <translation>Speichergerät „%1“ kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>discarding existing data on drive</source>
        <translation>vorhandene Daten auf dem Laufwerk werden verworfen</translation>
    </message>
    <message>
        <source>zeroing out first and last MB of drive</source>
        <translation>erstes und letztes MB des Laufwerks werden genullt</translation>
    </message>
    <message>
        <source>Write error while zero&apos;ing out MBR</source>
        <translation>Schreibfehler beim Nullen des MBR</translation>
    </message>
    <message>
        <source>Write error while trying to zero out last part of card.&lt;br&gt;Card could be advertising wrong capacity (possible counterfeit).</source>
        <translation>Schreibfehler beim Nullen des letzten Teils der Karte.&lt;br&gt;Die Karte gibt möglicherweise eine falsche Kapazität an (eventuell eine Fälschung).</translation>
    </message>
    <message>
        <source>Error writing file to disk</source>
        <translation>Fehler beim Schreiben der Datei auf den Datenträger</translation>
    </message>
    <message>
        <source>Error writing to storage (while flushing)</source>
        <translation>Fehler beim Schreiben auf den Speicher (beim Leeren des Puffers)</translation>
    </message>
    <message>
        <source>Error writing to storage (while fsync)</source>
        <translation>Fehler beim Schreiben auf den Speicher (bei fsync)</translation>
    </message>
    <message>
        <source>Error writing first block (partition table)</source>
        <translation>Fehler beim Schreiben des ersten Blocks (Partitionstabelle)</translation>
    </message>
    <message>
        <source>Customizing image</source>
        <translation>Abbild wird angepasst</translation>
    </message>
    <message>
        <source>Error reading from storage.&lt;br&gt;SD card may be broken.</source>
        <translation>Fehler beim Lesen vom Speicher.&lt;br&gt;Die SD-Karte ist möglicherweise defekt.</translation>
    </message>
    <message>
        <source>Verifying write failed. Contents of SD card is different from what was written to it.</source>
        <translation>Überprüfung des Schreibvorgangs fehlgeschlagen. Der Inhalt der SD-Karte weicht von dem ab, was geschrieben wurde.</translation>
    </message>
    <message>
        <source>The storage device &apos;%1&apos; is still in use: a file system on it is mounted or another program has it open. Close what uses it and try again.</source>
        <translation>Das Speichergerät „%1“ wird noch verwendet: Ein Dateisystem darauf ist eingehängt oder ein anderes Programm hat es geöffnet. Schließen Sie, was es verwendet, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Not enough memory to customize the image</source>
        <translation>Nicht genug Arbeitsspeicher, um das Abbild anzupassen</translation>
    </message>
    <message>
        <source>Customizing the image failed</source>
        <translation>Anpassen des Abbilds fehlgeschlagen</translation>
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
        <translation>Eingehängt als %1</translation>
    </message>
    <message>
        <source>[WRITE PROTECTED]</source>
        <translation>[SCHREIBGESCHÜTZT]</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>SYSTEM</translation>
    </message>
</context>
<context>
    <name>DriveFormatThread</name>
    <message>
        <source>Error formatting (through udisks2)</source>
        <translation>Fehler beim Formatieren (über udisks2)</translation>
    </message>
    <message>
        <source>Partitioning did not create expected FAT partition %1</source>
        <translation>Die Partitionierung hat die erwartete FAT-Partition %1 nicht angelegt</translation>
    </message>
    <message>
        <source>Error starting sfdisk</source>
        <translation>Fehler beim Starten von sfdisk</translation>
    </message>
    <message>
        <source>Error partitioning: %1</source>
        <translation>Fehler beim Partitionieren: %1</translation>
    </message>
    <message>
        <source>Error starting mkfs.fat</source>
        <translation>Fehler beim Starten von mkfs.fat</translation>
    </message>
    <message>
        <source>Error running mkfs.fat: %1</source>
        <translation>Fehler beim Ausführen von mkfs.fat: %1</translation>
    </message>
</context>
<context>
    <name>Drivelist</name>
    <message>
        <source>Internal SD card reader</source>
        <translation>Interner SD-Kartenleser</translation>
    </message>
</context>
<context>
    <name>GeneralOptionsPage</name>
    <message>
        <source>Set hostname:</source>
        <translation>Hostname festlegen:</translation>
    </message>
    <message>
        <source>Set username and password</source>
        <translation>Benutzername und Passwort festlegen</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password is required!</source>
        <translation>Passwort erforderlich!</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Configure wireless LAN</source>
        <translation>WLAN einrichten</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Wireless LAN password</source>
        <translation>WLAN-Passwort</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Hidden SSID</source>
        <translation>Verborgene SSID</translation>
    </message>
    <message>
        <source>Wireless LAN country:</source>
        <translation>WLAN-Land:</translation>
    </message>
    <message>
        <source>Set locale settings</source>
        <translation>Gebietsschema festlegen</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Zeitzone:</translation>
    </message>
    <message>
        <source>Keyboard layout:</source>
        <translation>Tastaturlayout:</translation>
    </message>
    <message>
        <source>Set Disk Encryption (Cryptsetup)</source>
        <translation>Festplattenverschlüsselung einrichten (Cryptsetup)</translation>
    </message>
    <message>
        <source>Disk Password:</source>
        <translation>Festplattenpasswort:</translation>
    </message>
    <message>
        <source>Write sdcard&apos;s image to eMMC on first boot</source>
        <translation>Beim ersten Start das Abbild der SD-Karte auf den eMMC schreiben</translation>
    </message>
    <message>
        <source>The SSID must be 1 to 32 bytes long, without line breaks or other control characters.</source>
        <translation>Die SSID muss 1 bis 32 Bytes lang sein, ohne Zeilenumbrüche oder andere Steuerzeichen.</translation>
    </message>
    <message>
        <source>The saved key belongs to the previous SSID: enter the password again.</source>
        <translation>Der gespeicherte Schlüssel gehört zur vorherigen SSID: Geben Sie das Passwort erneut ein.</translation>
    </message>
</context>
<context>
    <name>ImPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ImageFileDialog</name>
    <message>
        <source>Select image</source>
        <translation>Abbild wählen</translation>
    </message>
</context>
<context>
    <name>JobButtons</name>
    <message>
        <source>CANCEL WRITE</source>
        <translation>SCHREIBEN ABBRECHEN</translation>
    </message>
    <message>
        <source>CANCEL VERIFY</source>
        <translation>PRÜFUNG ABBRECHEN</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>JobPreparation</name>
    <message>
        <source>Authentication failed or was cancelled.&lt;br&gt;DFU operation requires elevated privileges to access the USB device.</source>
        <translation>Authentifizierung fehlgeschlagen oder abgebrochen.&lt;br&gt;Der DFU-Vorgang benötigt erweiterte Rechte für den Zugriff auf das USB-Gerät.</translation>
    </message>
    <message>
        <source>Storage capacity is not large enough.&lt;br&gt;Needs to be at least %1.</source>
        <translation>Die Speicherkapazität reicht nicht aus.&lt;br&gt;Benötigt werden mindestens %1.</translation>
    </message>
    <message>
        <source>Input file is not a valid disk image.&lt;br&gt;File size %1 bytes is not a multiple of 512 bytes.</source>
        <translation>Die Eingabedatei ist kein gültiges Datenträgerabbild.&lt;br&gt;Die Dateigröße von %1 Bytes ist kein Vielfaches von 512 Bytes.</translation>
    </message>
    <message>
        <source>Image found in cache, skipping download</source>
        <translation>Abbild im Zwischenspeicher gefunden, Download wird übersprungen</translation>
    </message>
</context>
<context>
    <name>JobFollower</name>
    <message>
        <source>Downloading and writing image</source>
        <translation>Abbild wird heruntergeladen und geschrieben</translation>
    </message>
</context>
<context>
    <name>JobOptionsPage</name>
    <message>
        <source>Play sound when finished</source>
        <translation>Nach Abschluss einen Ton abspielen</translation>
    </message>
    <message>
        <source>Eject media when finished</source>
        <translation>Nach Abschluss Medium auswerfen</translation>
    </message>
    <message>
        <source>Serial Port </source>
        <translation>Serielle Schnittstelle </translation>
    </message>
    <message>
        <source>Reload the serial ports</source>
        <translation>Serielle Schnittstellen neu einlesen</translation>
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
        <translation>Sprache: </translation>
    </message>
    <message>
        <source>Keyboard: </source>
        <translation>Tastatur: </translation>
    </message>
</context>
<context>
    <name>LocalFileExtractThread</name>
    <message>
        <source>opening image file</source>
        <translation>Abbilddatei wird geöffnet</translation>
    </message>
    <message>
        <source>Error opening image file &apos;%1&apos;: %2</source>
        <translation>Fehler beim Öffnen der Abbilddatei &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>MsgPopup</name>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>WEITER</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>BEENDEN</translation>
    </message>
</context>
<context>
    <name>NetworkBootImageSink</name>
    <message>
        <source>Error writing file to disk</source>
        <translation>Fehler beim Schreiben der Datei auf den Datenträger</translation>
    </message>
</context>
<context>
    <name>OptionsPopup</name>
    <message>
        <source>OS Customization</source>
        <translation>Anpassung des Betriebssystems</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Dienste</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SPEICHERN</translation>
    </message>
</context>
<context>
    <name>OsDelegate</name>
    <message>
        <source>Website of %1</source>
        <translation>Website von %1</translation>
    </message>
    <message>
        <source>Released: %1</source>
        <translation>Veröffentlicht: %1</translation>
    </message>
    <message>
        <source>Cached on your computer</source>
        <translation>Auf Ihrem Computer zwischengespeichert</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Lokale Datei</translation>
    </message>
    <message>
        <source>Online - %1 download</source>
        <translation>Online – %1 Download</translation>
    </message>
</context>
<context>
    <name>OsPopup</name>
    <message>
        <source>Operating System</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go back to main menu</source>
        <translation>Zurück zum Hauptmenü</translation>
    </message>
</context>
<context>
    <name>PolkitAction</name>
    <message>
        <source>Serve a board&apos;s boot files over the network</source>
        <translation>Die Boot-Dateien einer Platine über das Netzwerk bereitstellen</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to configure the Ethernet port towards the board and to serve its boot files and image over DHCP and TFTP while the board is flashed</source>
        <translation>Q5 Orlith Imager benötigt Administratorrechte, um den Ethernet-Anschluss zur Platine einzurichten und ihre Boot-Dateien und das Abbild per DHCP und TFTP bereitzustellen, während die Platine beschrieben wird</translation>
    </message>
    <message>
        <source>Give users access to boards in USB flashing mode</source>
        <translation>Benutzern Zugriff auf Platinen im USB-Flash-Modus geben</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to install a udev rule (/etc/udev/rules.d/60-q5-orl-imager-dfu.rules) that lets you flash AM62x boards connected over USB</source>
        <translation>Q5 Orlith Imager benötigt Administratorrechte, um eine udev-Regel (/etc/udev/rules.d/60-q5-orl-imager-dfu.rules) zu installieren, mit der Sie über USB angeschlossene AM62x-Platinen beschreiben können</translation>
    </message>
</context>
<context>
    <name>ProgressDisplay</name>
    <message>
        <source>Starting DFU operation...</source>
        <translation>DFU-Vorgang wird gestartet...</translation>
    </message>
    <message>
        <source>Preparing to write...</source>
        <translation>Schreiben wird vorbereitet...</translation>
    </message>
    <message>
        <source>Waiting for authentication to access USB device...</source>
        <translation>Warte auf Berechtigung für den Zugriff auf das USB-Gerät...</translation>
    </message>
    <message>
        <source>Downloading... %1%</source>
        <translation>Herunterladen... %1%</translation>
    </message>
    <message>
        <source>Preparing image... %1%</source>
        <translation>Abbild wird vorbereitet... %1%</translation>
    </message>
    <message>
        <source>Writing... %1%</source>
        <translation>Schreiben... %1%</translation>
    </message>
    <message>
        <source>Sending... %1%</source>
        <translation>Senden... %1%</translation>
    </message>
    <message>
        <source>Verifying... %1%</source>
        <translation>Prüfen... %1%</translation>
    </message>
    <message>
        <source>Preparing to write... (%1)</source>
        <translation>Schreiben wird vorbereitet... (%1)</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>Wird abgeschlossen...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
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
        <translation>SSH aktivieren</translation>
    </message>
    <message>
        <source>Use password authentication</source>
        <translation>Passwort-Authentifizierung verwenden</translation>
    </message>
    <message>
        <source>Allow public-key authentication only</source>
        <translation>Nur Authentifizierung über öffentliche Schlüssel erlauben</translation>
    </message>
    <message>
        <source>Set authorized_keys for &apos;%1&apos;:</source>
        <translation>authorized_keys für „%1“ festlegen:</translation>
    </message>
    <message>
        <source>SSH public key %1</source>
        <translation>Öffentlicher SSH-Schlüssel %1</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>Schlüssel löschen</translation>
    </message>
    <message>
        <source>Delete Key %1</source>
        <translation>Schlüssel %1 löschen</translation>
    </message>
    <message>
        <source>Add SSH Key</source>
        <translation>SSH-Schlüssel hinzufügen</translation>
    </message>
    <message>
        <source>RUN SSH-KEYGEN</source>
        <translation>SSH-KEYGEN AUSFÜHREN</translation>
    </message>
    <message>
        <source>Enable VNC</source>
        <translation>VNC aktivieren</translation>
    </message>
    <message>
        <source>VNC Password is required!</source>
        <translation>VNC-Passwort erforderlich!</translation>
    </message>
    <message>
        <source>VNC Password:</source>
        <translation>VNC-Passwort:</translation>
    </message>
    <message>
        <source>Gadgets</source>
        <translation>Gadgets</translation>
    </message>
    <message>
        <source>Enable Storage Gadget</source>
        <translation>Speicher-Gadget aktivieren</translation>
    </message>
    <message>
        <source>Enable Ethernet Gadget</source>
        <translation>Ethernet-Gadget aktivieren</translation>
    </message>
    <message>
        <source>Enable Serial Gadgets</source>
        <translation>Serielle Gadgets aktivieren</translation>
    </message>
</context>
<context>
    <name>StoragePopup</name>
    <message>
        <source>Storage</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>DFU-Modus (eMMC)</translation>
    </message>
    <message>
        <source>Program the device via USB DFU (Device Firmware Update)</source>
        <translation>Das Gerät über USB-DFU (Device Firmware Update) programmieren</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>Netzwerk-Boot</translation>
    </message>
    <message>
        <source>Writes the image to the card&apos;s internal eMMC memory over the network</source>
        <translation>Schreibt das Abbild über das Netzwerk in den internen eMMC-Speicher der Platine</translation>
    </message>
    <message>
        <source>No storage devices found</source>
        <translation>Keine Speichergeräte gefunden</translation>
    </message>
    <message>
        <source>Exclude System Drives</source>
        <translation>Systemlaufwerke ausschließen</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Transfer cancelled</source>
        <translation>Übertragung abgebrochen</translation>
    </message>
    <message>
        <source>Cannot find serial port!</source>
        <translation>Serielle Schnittstelle nicht gefunden!</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Datei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Unable to open port: %1</source>
        <translation>Schnittstelle kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Status timeout</source>
        <translation>Zeitüberschreitung beim Status</translation>
    </message>
    <message>
        <source>Block %1 was refused %2 times</source>
        <translation>Block %1 wurde %2 Mal abgelehnt</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>Incorrect start of XMODEM transmission (0x%1)</source>
        <translation>Falscher Beginn der XMODEM-Übertragung (0x%1)</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>Datei kann nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>WriteInPlaceThread</name>
    <message>
        <source>Process cancelled by user. Please power cycle the board before retrying!</source>
        <translation>Vorgang vom Benutzer abgebrochen. Bitte schalten Sie die Platine aus und wieder ein, bevor Sie es erneut versuchen!</translation>
    </message>
    <message>
        <source>Uniflash not supported for this board. This error indicates corrupted json configuration!</source>
        <translation>Uniflash wird für diese Platine nicht unterstützt. Dieser Fehler weist auf eine beschädigte JSON-Konfiguration hin!</translation>
    </message>
    <message>
        <source>Failed downloading boot files!</source>
        <translation>Herunterladen der Boot-Dateien fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Downloading boot files</source>
        <translation>Boot-Dateien werden heruntergeladen</translation>
    </message>
    <message>
        <source>Timeout while downloading boot files!</source>
        <translation>Zeitüberschreitung beim Herunterladen der Boot-Dateien!</translation>
    </message>
    <message>
        <source>Error comm start with netfeeder server</source>
        <translation>Fehler beim Aufbau der Verbindung zum netfeeder-Server</translation>
    </message>
    <message>
        <source>Netfeeder binary not found. Probably package corrupted!</source>
        <translation>netfeeder-Programm nicht gefunden. Vermutlich ist das Paket beschädigt!</translation>
    </message>
    <message>
        <source>Downloading image</source>
        <translation>Abbild wird heruntergeladen</translation>
    </message>
    <message>
        <source>Download extract failed!</source>
        <translation>Herunterladen und Entpacken fehlgeschlagen!</translation>
    </message>
    <message>
        <source>The board is awaiting to boot</source>
        <translation>Die Platine wartet auf den Start</translation>
    </message>
    <message>
        <source>Error connecting Netfeeder server</source>
        <translation>Fehler beim Verbinden mit dem netfeeder-Server</translation>
    </message>
    <message>
        <source>Error starting communication with board</source>
        <translation>Fehler beim Aufbau der Verbindung zur Platine</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>Error sending file with XMODEM: </source>
        <translation>Fehler beim Senden der Datei per XMODEM: </translation>
    </message>
    <message>
        <source>TFTP server failed to send image file!</source>
        <translation>Der TFTP-Server konnte die Abbilddatei nicht senden!</translation>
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
        <translation>Platine</translation>
    </message>
    <message>
        <source>CHOOSE DEVICE</source>
        <translation>PLATINE WÄHLEN</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>CHOOSE OS</source>
        <translation>BETRIEBSSYSTEM WÄHLEN</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>DFU-Modus (eMMC)</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>Netzwerk-Boot</translation>
    </message>
    <message>
        <source>CHOOSE STORAGE</source>
        <translation>SPEICHER WÄHLEN</translation>
    </message>
    <message>
        <source>Using custom repository: %1</source>
        <translation>Eigenes Repository: %1</translation>
    </message>
    <message>
        <source>Network not ready yet</source>
        <translation>Netzwerk noch nicht bereit</translation>
    </message>
    <message>
        <source>Keyboard navigation: &lt;tab&gt; navigate to next button &lt;space&gt; press button/select item &lt;arrow up/down&gt; go up/down in lists</source>
        <translation>Tastaturbedienung: &lt;Tab&gt; zur nächsten Schaltfläche &lt;Leertaste&gt; Schaltfläche drücken/Eintrag wählen &lt;Pfeil hoch/runter&gt; in Listen nach oben/unten</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Wirklich beenden?</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager is still busy.&lt;br&gt;Are you sure you want to quit?</source>
        <translation>Q5 Orlith Imager ist noch beschäftigt.&lt;br&gt;Wirklich beenden?</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Aktualisierung verfügbar</translation>
    </message>
    <message>
        <source>There is a newer version of Imager available.&lt;br&gt;Would you like to visit the website to download it?</source>
        <translation>Eine neuere Version von Imager ist verfügbar.&lt;br&gt;Möchten Sie die Website besuchen, um sie herunterzuladen?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Connect an USB stick containing images first.&lt;br&gt;The images must be located in the root folder of the USB stick.</source>
        <translation>Schließen Sie zuerst einen USB-Stick mit Abbildern an.&lt;br&gt;Die Abbilder müssen im Hauptverzeichnis des USB-Sticks liegen.</translation>
    </message>
    <message>
        <source>Boot Mode Switch</source>
        <translation>Boot-Modus-Schalter</translation>
    </message>
    <message>
        <source>Configure the boot mode switches for DFU Boot as shown in the image.</source>
        <translation>Stellen Sie die Boot-Modus-Schalter wie im Bild gezeigt auf DFU-Boot.</translation>
    </message>
    <message>
        <source>SD card is write protected.&lt;br&gt;Push the lock switch on the left side of the card upwards, and try again.</source>
        <translation>Die SD-Karte ist schreibgeschützt.&lt;br&gt;Schieben Sie den Sperrschalter an der linken Seite der Karte nach oben und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Image will be sent to device via DFU.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>Das Abbild wird per DFU an das Gerät gesendet.&lt;br&gt;Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>All existing data on &apos;%1&apos; will be erased.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>Alle vorhandenen Daten auf „%1“ werden gelöscht.&lt;br&gt;Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>No storage device selected.&lt;br&gt;Please choose a storage device and try again.</source>
        <translation>Kein Speichergerät ausgewählt.&lt;br&gt;Bitte wählen Sie ein Speichergerät und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Write Successful</source>
        <translation>Schreiben erfolgreich</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been erased&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; wurde gelöscht&lt;br&gt;&lt;br&gt;Sie können die SD-Karte jetzt aus dem Lesegerät nehmen</translation>
    </message>
    <message>
        <source>DFU programming completed successfully!&lt;br&gt;&lt;br&gt;After powering off the card, set the boot mode switches to eMMC Boot as shown in the image. Upon restoring power, the system will boot automatically.</source>
        <translation>DFU-Programmierung erfolgreich abgeschlossen!&lt;br&gt;&lt;br&gt;Stellen Sie nach dem Ausschalten der Platine die Boot-Modus-Schalter wie im Bild gezeigt auf eMMC-Boot. Sobald wieder Strom anliegt, startet das System von selbst.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;The process is complete. You can connect to the board via the serial port.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; wurde auf &lt;b&gt;%2&lt;/b&gt; geschrieben&lt;br&gt;&lt;br&gt;Der Vorgang ist abgeschlossen. Sie können sich über die serielle Schnittstelle mit der Platine verbinden.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader. With the board powered off, insert the SD card and set the boot mode switches to SD Boot as shown in the image. Upon restoring power, the system will boot from the SD card.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; wurde auf &lt;b&gt;%2&lt;/b&gt; geschrieben&lt;br&gt;&lt;br&gt;Sie können die SD-Karte jetzt aus dem Lesegerät nehmen. Stecken Sie sie bei ausgeschalteter Platine ein und stellen Sie die Boot-Modus-Schalter wie im Bild gezeigt auf SD-Boot. Sobald wieder Strom anliegt, startet das System von der SD-Karte.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; wurde auf &lt;b&gt;%2&lt;/b&gt; geschrieben&lt;br&gt;&lt;br&gt;Sie können die SD-Karte jetzt aus dem Lesegerät nehmen</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Format card as FAT32</source>
        <translation>Karte als FAT32 formatieren</translation>
    </message>
    <message>
        <source>Use custom</source>
        <translation>Eigenes Abbild</translation>
    </message>
    <message>
        <source>Select a custom .img from your computer</source>
        <translation>Ein eigenes .img von Ihrem Computer wählen</translation>
    </message>
    <message>
        <source>q5-orl-imager: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); use --cli to write an image from the command line</source>
        <translation>q5-orl-imager: keine Anzeige zum Öffnen des Fensters (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); verwenden Sie --cli, um ein Abbild über die Befehlszeile zu schreiben</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Empfohlen)</translation>
    </message>
</context>
</TS>
