<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>ImageWriter</name>
    <message>
        <source>Flashing a board to %1 is not available in this version.</source>
        <translation>Programowanie płytki przez %1 nie jest dostępne w tej wersji.</translation>
    </message>
    <message>
        <source>Storage capacity is not large enough.&lt;br&gt;Needs to be at least %1 GB.</source>
        <translation>Za mało miejsca w pamięci.&lt;br&gt;Potrzeba co najmniej %1 GB.</translation>
    </message>
    <message>
        <source>Input file is not a valid disk image.&lt;br&gt;File size %1 bytes is not a multiple of 512 bytes.</source>
        <translation>Plik nie jest prawidłowym obrazem dysku.&lt;br&gt;Rozmiar %1 bajtów nie jest wielokrotnością 512 bajtów.</translation>
    </message>
    <message>
        <source>Image found in cache, skipping download</source>
        <translation>Obraz znaleziony w pamięci podręcznej, pobieranie pominięte</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Wybierz obraz</translation>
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
        <translation>Błąd synchronizacji czasu. Ponowna próba za 3 sekundy</translation>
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
        <translation>NIE</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>DALEJ</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>ZAKOŃCZ</translation>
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
        <translation>Anulowanie...</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>Kończenie...</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager</source>
        <translation>Q5 Orlith Imager</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Płytka</translation>
    </message>
    <message>
        <source>CHOOSE DEVICE</source>
        <translation>WYBIERZ PŁYTKĘ</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>System operacyjny</translation>
    </message>
    <message>
        <source>CHOOSE OS</source>
        <translation>WYBIERZ SYSTEM</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Pamięć</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>Tryb DFU (eMMC)</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>Rozruch sieciowy</translation>
    </message>
    <message>
        <source>CHOOSE STORAGE</source>
        <translation>WYBIERZ PAMIĘĆ</translation>
    </message>
    <message>
        <source>CANCEL WRITE</source>
        <translation>ANULUJ ZAPIS</translation>
    </message>
    <message>
        <source>CANCEL VERIFY</source>
        <translation>ANULUJ WERYFIKACJĘ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Using custom repository: %1</source>
        <translation>Własne repozytorium: %1</translation>
    </message>
    <message>
        <source>Network not ready yet</source>
        <translation>Sieć nie jest jeszcze gotowa</translation>
    </message>
    <message>
        <source>Keyboard navigation: &lt;tab&gt; navigate to next button &lt;space&gt; press button/select item &lt;arrow up/down&gt; go up/down in lists</source>
        <translation>Obsługa klawiaturą: &lt;tab&gt; następny przycisk &lt;spacja&gt; naciśnij przycisk/wybierz pozycję &lt;strzałka w górę/w dół&gt; ruch po listach</translation>
    </message>
    <message>
        <source>Language: </source>
        <translation>Język: </translation>
    </message>
    <message>
        <source>Keyboard: </source>
        <translation>Klawiatura: </translation>
    </message>
    <message>
        <source>Website of %1</source>
        <translation>Strona %1</translation>
    </message>
    <message>
        <source>Released: %1</source>
        <translation>Wydano: %1</translation>
    </message>
    <message>
        <source>Program the device via USB DFU (Device Firmware Update)</source>
        <translation>Zaprogramuj urządzenie przez USB DFU (Device Firmware Update)</translation>
    </message>
    <message>
        <source>Writes the image to the card&apos;s internal eMMC memory over the network</source>
        <translation>Zapisuje obraz w wewnętrznej pamięci eMMC płytki przez sieć</translation>
    </message>
    <message>
        <source>No storage devices found</source>
        <translation>Nie znaleziono urządzeń pamięci</translation>
    </message>
    <message>
        <source>Exclude System Drives</source>
        <translation>Pomiń dyski systemowe</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Czy na pewno zakończyć?</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager is still busy.&lt;br&gt;Are you sure you want to quit?</source>
        <translation>Q5 Orlith Imager nadal pracuje.&lt;br&gt;Czy na pewno zakończyć?</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message>
        <source>There is a newer version of Imager available.&lt;br&gt;Would you like to visit the website to download it?</source>
        <translation>Dostępna jest nowsza wersja Imagera.&lt;br&gt;Czy otworzyć stronę, aby ją pobrać?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Go back to main menu</source>
        <translation>Wróć do menu głównego</translation>
    </message>
    <message>
        <source>Cached on your computer</source>
        <translation>W pamięci podręcznej komputera</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Plik lokalny</translation>
    </message>
    <message>
        <source>Online - %1 GB download</source>
        <translation>Online – pobieranie %1 GB</translation>
    </message>
    <message>
        <source>Connect an USB stick containing images first.&lt;br&gt;The images must be located in the root folder of the USB stick.</source>
        <translation>Najpierw podłącz pamięć USB z obrazami.&lt;br&gt;Obrazy muszą być w katalogu głównym pamięci USB.</translation>
    </message>
    <message>
        <source>Mounted as %1</source>
        <translation>Zamontowano jako %1</translation>
    </message>
    <message>
        <source>[WRITE PROTECTED]</source>
        <translation>[ZABEZPIECZONA PRZED ZAPISEM]</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>SYSTEMOWY</translation>
    </message>
    <message>
        <source>Boot Mode Switch</source>
        <translation>Przełączniki trybu rozruchu</translation>
    </message>
    <message>
        <source>Configure the boot mode switches for DFU Boot as shown in the image.</source>
        <translation>Ustaw przełączniki trybu rozruchu na rozruch DFU, jak na rysunku.</translation>
    </message>
    <message>
        <source>SD card is write protected.&lt;br&gt;Push the lock switch on the left side of the card upwards, and try again.</source>
        <translation>Karta SD jest zabezpieczona przed zapisem.&lt;br&gt;Przesuń w górę blokadę z lewej strony karty i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Image will be sent to device via DFU.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>Obraz zostanie wysłany do urządzenia przez DFU.&lt;br&gt;Czy na pewno kontynuować?</translation>
    </message>
    <message>
        <source>All existing data on &apos;%1&apos; will be erased.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>Wszystkie dane na „%1” zostaną usunięte.&lt;br&gt;Czy na pewno kontynuować?</translation>
    </message>
    <message>
        <source>Starting DFU operation...</source>
        <translation>Uruchamianie operacji DFU...</translation>
    </message>
    <message>
        <source>No storage device selected.&lt;br&gt;Please choose a storage device and try again.</source>
        <translation>Nie wybrano urządzenia pamięci.&lt;br&gt;Wybierz urządzenie pamięci i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Preparing to write...</source>
        <translation>Przygotowywanie zapisu...</translation>
    </message>
    <message>
        <source>Downloading... %1%</source>
        <translation>Pobieranie... %1%</translation>
    </message>
    <message>
        <source>Preparing image... %1%</source>
        <translation>Przygotowywanie obrazu... %1%</translation>
    </message>
    <message>
        <source>Writing... %1%</source>
        <translation>Zapisywanie... %1%</translation>
    </message>
    <message>
        <source>Sending... %1%</source>
        <translation>Wysyłanie... %1%</translation>
    </message>
    <message>
        <source>Verifying... %1%</source>
        <translation>Weryfikacja... %1%</translation>
    </message>
    <message>
        <source>Preparing to write... (%1)</source>
        <translation>Przygotowywanie zapisu... (%1)</translation>
    </message>
    <message>
        <source>Waiting for authentication to access USB device...</source>
        <translation>Oczekiwanie na zgodę na dostęp do urządzenia USB...</translation>
    </message>
    <message>
        <source>Write Successful</source>
        <translation>Zapis zakończony</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been erased&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; został wyczyszczony&lt;br&gt;&lt;br&gt;Możesz teraz wyjąć kartę SD z czytnika</translation>
    </message>
    <message>
        <source>DFU programming completed successfully!&lt;br&gt;&lt;br&gt;After powering off the card, set the boot mode switches to eMMC Boot as shown in the image. Upon restoring power, the system will boot automatically.</source>
        <translation>Programowanie DFU zakończone!&lt;br&gt;&lt;br&gt;Po wyłączeniu płytki ustaw przełączniki trybu rozruchu na rozruch z eMMC, jak na rysunku. Po ponownym włączeniu zasilania system uruchomi się sam.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;The process is complete. You can connect to the board via the serial port.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; zapisano na &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;Proces zakończony. Możesz połączyć się z płytką przez port szeregowy.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader. With the board powered off, insert the SD card and set the boot mode switches to SD Boot as shown in the image. Upon restoring power, the system will boot from the SD card.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; zapisano na &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;Możesz teraz wyjąć kartę SD z czytnika. Przy wyłączonej płytce włóż kartę SD i ustaw przełączniki trybu rozruchu na rozruch z SD, jak na rysunku. Po ponownym włączeniu zasilania system uruchomi się z karty SD.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; zapisano na &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;Możesz teraz wyjąć kartę SD z czytnika</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Format card as FAT32</source>
        <translation>Sformatuj kartę jako FAT32</translation>
    </message>
    <message>
        <source>Use custom</source>
        <translation>Własny obraz</translation>
    </message>
    <message>
        <source>Select a custom .img from your computer</source>
        <translation>Wybierz plik .img z komputera</translation>
    </message>
    <message>
        <source>q5-orl-imager: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); use --cli to write an image from the command line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
