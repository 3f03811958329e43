<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>BoardEnvironment</name>
    <message>
        <source>IP: %1</source>
        <translation>IP: %1</translation>
    </message>
    <message>
        <source>Error synchronizing time. Trying again in 3 seconds</source>
        <translation>Błąd synchronizacji czasu. Ponowna próba za 3 sekundy</translation>
    </message>
    <message>
        <source>STP is enabled on your Ethernet switch. Getting IP will take long time.</source>
        <translation>Na przełączniku Ethernet włączono STP. Uzyskanie adresu IP potrwa długo.</translation>
    </message>
</context>
<context>
    <name>BoardPopup</name>
    <message>
        <source>Board</source>
        <translation>Płytka</translation>
    </message>
</context>
<context>
    <name>DfuThread</name>
    <message>
        <source>Cancelled</source>
        <translation>Anulowano</translation>
    </message>
    <message>
        <source>Initializing DFU...</source>
        <translation>Inicjowanie DFU...</translation>
    </message>
    <message>
        <source>DFU mode requires an image URL</source>
        <translation>Tryb DFU wymaga adresu URL obrazu</translation>
    </message>
    <message>
        <source>Sending image to device (this may take several minutes)...</source>
        <translation>Wysyłanie obrazu do urządzenia (może to potrwać kilka minut)...</translation>
    </message>
    <message>
        <source>Reading image from cache/local file (no download needed)...</source>
        <translation>Odczyt obrazu z pamięci podręcznej lub pliku lokalnego (bez pobierania)...</translation>
    </message>
    <message>
        <source>DFU transfer failed at the end of the image: %1</source>
        <translation>Transfer DFU nie powiódł się na końcu obrazu: %1</translation>
    </message>
    <message>
        <source>Downloading image...</source>
        <translation>Pobieranie obrazu...</translation>
    </message>
    <message>
        <source>Image not found: %1</source>
        <translation>Nie znaleziono obrazu: %1</translation>
    </message>
    <message>
        <source>Fetching bootloader files...</source>
        <translation>Pobieranie plików programu rozruchowego...</translation>
    </message>
    <message>
        <source>Sending bootloader files...</source>
        <translation>Wysyłanie plików programu rozruchowego...</translation>
    </message>
    <message>
        <source>Waiting for device to enter DFU mode...</source>
        <translation>Oczekiwanie na przejście urządzenia w tryb DFU...</translation>
    </message>
    <message>
        <source>Sending %1...</source>
        <translation>Wysyłanie %1...</translation>
    </message>
    <message>
        <source>%1 sent</source>
        <translation>Wysłano %1</translation>
    </message>
    <message>
        <source>Waiting for device to reconnect...</source>
        <translation>Oczekiwanie na ponowne połączenie urządzenia...</translation>
    </message>
    <message>
        <source>DFU transfer failed (%1), retrying...</source>
        <translation>Transfer DFU nie powiódł się (%1), ponawianie...</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>Transfer DFU nie powiódł się podczas wysyłania %1: %2&lt;br&gt;&lt;br&gt;Wyłącz płytkę, ponownie ustaw przełączniki rozruchu w tryb DFU, włącz zasilanie i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;%3</source>
        <translation>Transfer DFU nie powiódł się podczas wysyłania %1: %2&lt;br&gt;&lt;br&gt;%3</translation>
    </message>
    <message>
        <source>Device is writing to eMMC (do not power off)...</source>
        <translation>Urządzenie zapisuje na eMMC (nie wyłączaj zasilania)...</translation>
    </message>
    <message>
        <source>The image was written, but the board did not leave USB mass storage mode after it was ejected, so the boot binaries may not have been updated.&lt;br&gt;Power off the board, set the boot switches to DFU mode again and retry.</source>
        <translation>Obraz został zapisany, ale po wysunięciu płytka nie opuściła trybu pamięci masowej USB, więc pliki rozruchowe mogły nie zostać zaktualizowane.&lt;br&gt;Wyłącz płytkę, ponownie ustaw przełączniki rozruchu w tryb DFU i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The device is still writing to eMMC %1 minutes after the transfer finished.&lt;br&gt;Do NOT power off the board yet: check the serial console and wait until write activity stops.</source>
        <translation>Urządzenie wciąż zapisuje na eMMC %1 min po zakończeniu transferu.&lt;br&gt;NIE wyłączaj jeszcze płytki: sprawdź konsolę szeregową i poczekaj, aż zapis się zakończy.</translation>
    </message>
    <message>
        <source>Image written to eMMC successfully! Power off the board and switch the boot mode to eMMC.</source>
        <translation>Obraz został zapisany na eMMC! Wyłącz płytkę i przełącz tryb rozruchu na eMMC.</translation>
    </message>
    <message>
        <source>Sending image: %1 / %2 MB (%3%)</source>
        <translation>Wysyłanie obrazu: %1 / %2 MB (%3%)</translation>
    </message>
    <message>
        <source>Failed to create temp file for %1</source>
        <translation>Nie udało się utworzyć pliku tymczasowego dla %1</translation>
    </message>
    <message>
        <source>Failed to download bootloader file: %1</source>
        <translation>Nie udało się pobrać pliku programu rozruchowego: %1</translation>
    </message>
    <message>
        <source>Fetching bootloader list...</source>
        <translation>Pobieranie listy programów rozruchowych...</translation>
    </message>
    <message>
        <source>Failed to fetch bootloader list and no fallback hashes available. Check your network connection and try again.</source>
        <translation>Nie udało się pobrać listy programów rozruchowych i brak zapasowych sum kontrolnych. Sprawdź połączenie sieciowe i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Failed to create temporary file for DFU image</source>
        <translation>Nie udało się utworzyć pliku tymczasowego dla obrazu DFU</translation>
    </message>
    <message>
        <source>Failed to open temporary file for DFU image</source>
        <translation>Nie udało się otworzyć pliku tymczasowego obrazu DFU</translation>
    </message>
    <message>
        <source>Failed to initialise USB: %1</source>
        <translation>Nie udało się zainicjować USB: %1</translation>
    </message>
    <message>
        <source>Failed to start the DFU transfer: %1</source>
        <translation>Nie udało się rozpocząć transferu DFU: %1</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>Nie znaleziono urządzenia DFU (VID:0x%1 PID:0x%2 alt:%3) po %4 próbach</translation>
    </message>
    <message>
        <source>Cannot customize this image: no partition table found at its start.</source>
        <translation>Nie można dostosować tego obrazu: na jego początku nie ma tablicy partycji.</translation>
    </message>
    <message>
        <source>Cannot customize this image: its first partition ends at %1 MB, beyond the %2 MB that can be held back for customization.</source>
        <translation>Nie można dostosować tego obrazu: pierwsza partycja kończy się na %1 MB, poza %2 MB, które można wstrzymać do dostosowania.</translation>
    </message>
    <message>
        <source>Failed to create temporary file for customizing the image: %1</source>
        <translation>Nie udało się utworzyć pliku tymczasowego do dostosowania obrazu: %1</translation>
    </message>
    <message>
        <source>Failed to open temporary file for customizing the image: %1</source>
        <translation>Nie udało się otworzyć pliku tymczasowego do dostosowania obrazu: %1</translation>
    </message>
    <message>
        <source>Error writing temporary file for customizing the image: %1</source>
        <translation>Błąd zapisu pliku tymczasowego do dostosowania obrazu: %1</translation>
    </message>
    <message>
        <source>Failed to read back the customized image: %1</source>
        <translation>Nie udało się odczytać dostosowanego obrazu: %1</translation>
    </message>
    <message>
        <source>DFU transfer failed: %1</source>
        <translation>Transfer DFU nie powiódł się: %1</translation>
    </message>
    <message>
        <source>Download corrupt. Hash does not match.&lt;br&gt;The data already sent to the board is incomplete: write the image again before booting it.</source>
        <translation>Pobrany plik jest uszkodzony. Suma kontrolna się nie zgadza.&lt;br&gt;Dane wysłane już do płytki są niekompletne: zapisz obraz ponownie przed uruchomieniem.</translation>
    </message>
    <message>
        <source>Customizing image...</source>
        <translation>Dostosowywanie obrazu...</translation>
    </message>
    <message>
        <source>Failed to reopen image for customization: %1</source>
        <translation>Nie udało się ponownie otworzyć obrazu do dostosowania: %1</translation>
    </message>
    <message>
        <source>Switching the board to USB mass storage mode...</source>
        <translation>Przełączanie płytki w tryb pamięci masowej USB...</translation>
    </message>
    <message>
        <source>The board switched to USB mass storage mode, but no disk appeared within %1 seconds.&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>Płytka przełączyła się w tryb pamięci masowej USB, ale w ciągu %1 s nie pojawił się żaden dysk.&lt;br&gt;&lt;br&gt;Wyłącz płytkę, ponownie ustaw przełączniki rozruchu w tryb DFU, włącz zasilanie i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Writing image to the board over USB mass storage...</source>
        <translation>Zapisywanie obrazu na płytkę przez pamięć masową USB...</translation>
    </message>
</context>
<context>
    <name>DfuWorkDirectory</name>
    <message>
        <source>could not be created</source>
        <translation>nie udało się utworzyć</translation>
    </message>
    <message>
        <source>is not writable</source>
        <translation>brak prawa zapisu</translation>
    </message>
    <message>
        <source>is RAM-backed</source>
        <translation>znajduje się w pamięci RAM</translation>
    </message>
    <message>
        <source>Could not find a usable temporary directory to extract the image.&lt;br&gt;Tried: %1&lt;br&gt;This is a permissions problem, not a disk space problem.</source>
        <translation>Nie znaleziono katalogu tymczasowego, w którym można rozpakować obraz.&lt;br&gt;Sprawdzono: %1&lt;br&gt;To problem z uprawnieniami, nie z miejscem na dysku.</translation>
    </message>
    <message>
        <source>Not enough disk space to customize the image.&lt;br&gt;About %1 MB of free space is needed, but only %2 MB is available.&lt;br&gt;Free up disk space, or write the image without customization.</source>
        <translation>Za mało miejsca na dysku, aby dostosować obraz.&lt;br&gt;Potrzeba około %1 MB wolnego miejsca, a dostępne jest tylko %2 MB.&lt;br&gt;Zwolnij miejsce lub zapisz obraz bez dostosowania.</translation>
    </message>
</context>
<context>
    <name>DfuWrapper</name>
    <message>
        <source>Failed to initialize libusb: %1</source>
        <translation>Nie udało się zainicjować libusb: %1</translation>
    </message>
    <message>
        <source>DFU not initialized</source>
        <translation>DFU nie zostało zainicjowane</translation>
    </message>
    <message>
        <source>Device search cancelled by user</source>
        <translation>Wyszukiwanie urządzenia anulowane przez użytkownika</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>Nie znaleziono urządzenia DFU (VID:0x%1 PID:0x%2 alt:%3) po %4 próbach</translation>
    </message>
    <message>
        <source>Failed to open DFU device: %1</source>
        <translation>Nie udało się otworzyć urządzenia DFU: %1</translation>
    </message>
    <message>
        <source>Found DFU device: %1:%2 alt:%3</source>
        <translation>Znaleziono urządzenie DFU: %1:%2 alt:%3</translation>
    </message>
    <message>
        <source>No DFU device</source>
        <translation>Brak urządzenia DFU</translation>
    </message>
    <message>
        <source>Cannot claim interface: %1</source>
        <translation>Nie można przejąć interfejsu: %1</translation>
    </message>
    <message>
        <source>Cannot set alternate interface: %1</source>
        <translation>Nie można ustawić interfejsu alternatywnego: %1</translation>
    </message>
    <message>
        <source>Error getting DFU status: %1</source>
        <translation>Błąd odczytu stanu DFU: %1</translation>
    </message>
    <message>
        <source>Failed to load file: %1</source>
        <translation>Nie udało się wczytać pliku: %1</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>Pobieranie %1...</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Pobieranie nie powiodło się: %1</translation>
    </message>
    <message>
        <source>Image size is not known, cannot transfer</source>
        <translation>Rozmiar obrazu jest nieznany, nie można przesłać</translation>
    </message>
    <message>
        <source>Streaming %1 MB to device (this may take several minutes)...</source>
        <translation>Przesyłanie %1 MB do urządzenia (może to potrwać kilka minut)...</translation>
    </message>
    <message>
        <source>Transfer has not been started</source>
        <translation>Transfer nie został rozpoczęty</translation>
    </message>
    <message>
        <source>Transfer overran the declared image size of %1 bytes</source>
        <translation>Transfer przekroczył zadeklarowany rozmiar obrazu (%1 bajtów)</translation>
    </message>
    <message>
        <source>Failed to open file: %1</source>
        <translation>Nie udało się otworzyć pliku: %1</translation>
    </message>
    <message>
        <source>Image file is empty, cannot transfer</source>
        <translation>Plik obrazu jest pusty, nie można przesłać</translation>
    </message>
    <message>
        <source>File read error during streaming</source>
        <translation>Błąd odczytu pliku podczas przesyłania</translation>
    </message>
    <message>
        <source>Transfer cancelled by user</source>
        <translation>Transfer anulowany przez użytkownika</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>Błąd pobierania: %1</translation>
    </message>
    <message>
        <source>DFU device error: state=%1 status=%2</source>
        <translation>Błąd urządzenia DFU: stan=%1 status=%2</translation>
    </message>
    <message>
        <source>Device had a stale DFU session, restarting transfer from the beginning...</source>
        <translation>Urządzenie miało nieaktualną sesję DFU, transfer rozpoczyna się od nowa...</translation>
    </message>
    <message>
        <source>Transferred %1 / %2 MB...</source>
        <translation>Przesłano %1 / %2 MB...</translation>
    </message>
    <message>
        <source>Status poll error: %1</source>
        <translation>Błąd odpytywania stanu: %1</translation>
    </message>
    <message>
        <source>Device disconnected unexpectedly during manifest phase</source>
        <translation>Urządzenie nieoczekiwanie się rozłączyło w fazie manifestu</translation>
    </message>
    <message>
        <source>DFU error in manifest phase: status=%1</source>
        <translation>Błąd DFU w fazie manifestu: status=%1</translation>
    </message>
    <message>
        <source>Device stayed in state %1 for more than %2 seconds</source>
        <translation>Urządzenie pozostawało w stanie %1 dłużej niż %2 s</translation>
    </message>
    <message>
        <source>Transfer incomplete: sent %1 of %2 bytes</source>
        <translation>Transfer niekompletny: wysłano %1 z %2 bajtów</translation>
    </message>
    <message>
        <source>Waiting for device to complete writing...</source>
        <translation>Oczekiwanie na zakończenie zapisu przez urządzenie...</translation>
    </message>
    <message>
        <source>Triggering eMMC boot partition write...</source>
        <translation>Uruchamianie zapisu partycji rozruchowej eMMC...</translation>
    </message>
    <message>
        <source>File is empty, nothing to send: %1</source>
        <translation>Plik jest pusty, nie ma czego wysłać: %1</translation>
    </message>
    <message>
        <source>More than one DFU device offers %1 (at USB %2 and %3); connect only the board to flash</source>
        <translation>Więcej niż jedno urządzenie DFU oferuje %1 (na USB %2 i %3); podłącz tylko płytkę do zaprogramowania</translation>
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
        <translation>Błąd rozpakowywania archiwum: %1</translation>
    </message>
    <message>
        <source>Error mounting FAT32 partition</source>
        <translation>Błąd montowania partycji FAT32</translation>
    </message>
    <message>
        <source>Operating system did not mount FAT32 partition</source>
        <translation>System operacyjny nie zamontował partycji FAT32</translation>
    </message>
    <message>
        <source>Error changing to directory &apos;%1&apos;</source>
        <translation>Błąd przejścia do katalogu „%1”</translation>
    </message>
    <message>
        <source>Not enough space in the temporary directory for the 7-Zip archive</source>
        <translation>Za mało miejsca w katalogu tymczasowym na archiwum 7-Zip</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Download corrupt. Hash does not match</source>
        <translation>Pobrany plik jest uszkodzony. Suma kontrolna się nie zgadza</translation>
    </message>
    <message>
        <source>Error downloading: %1</source>
        <translation>Błąd pobierania: %1</translation>
    </message>
    <message>
        <source>starting download</source>
        <translation>rozpoczynanie pobierania</translation>
    </message>
    <message>
        <source>unmounting drive</source>
        <translation>odmontowywanie napędu</translation>
    </message>
    <message>
        <source>opening drive</source>
        <translation>otwieranie napędu</translation>
    </message>
    <message>
        <source>Cannot open storage device &apos;%1&apos;.</source>
        <translation>Nie można otworzyć urządzenia pamięci „%1”.</translation>
    </message>
    <message>
        <source>discarding existing data on drive</source>
        <translation>odrzucanie istniejących danych na napędzie</translation>
    </message>
    <message>
        <source>zeroing out first and last MB of drive</source>
        <translation>zerowanie pierwszego i ostatniego MB napędu</translation>
    </message>
    <message>
        <source>Write error while zero&apos;ing out MBR</source>
        <translation>Błąd zapisu podczas zerowania MBR</translation>
    </message>
    <message>
        <source>Write error while trying to zero out last part of card.&lt;br&gt;Card could be advertising wrong capacity (possible counterfeit).</source>
        <translation>Błąd zapisu podczas zerowania końcowej części karty.&lt;br&gt;Karta może zgłaszać nieprawdziwą pojemność (możliwa podróbka).</translation>
    </message>
    <message>
        <source>Error writing file to disk</source>
        <translation>Błąd zapisu pliku na dysk</translation>
    </message>
    <message>
        <source>Error writing to storage (while flushing)</source>
        <translation>Błąd zapisu na nośnik (podczas opróżniania bufora)</translation>
    </message>
    <message>
        <source>Error writing to storage (while fsync)</source>
        <translation>Błąd zapisu na nośnik (podczas fsync)</translation>
    </message>
    <message>
        <source>Error writing first block (partition table)</source>
        <translation>Błąd zapisu pierwszego bloku (tablicy partycji)</translation>
    </message>
    <message>
        <source>Customizing image</source>
        <translation>Dostosowywanie obrazu</translation>
    </message>
    <message>
        <source>Error reading from storage.&lt;br&gt;SD card may be broken.</source>
        <translation>Błąd odczytu z nośnika.&lt;br&gt;Karta SD może być uszkodzona.</translation>
    </message>
    <message>
        <source>Verifying write failed. Contents of SD card is different from what was written to it.</source>
        <translation>Weryfikacja zapisu nie powiodła się. Zawartość karty SD różni się od tego, co na nią zapisano.</translation>
    </message>
    <message>
        <source>The storage device &apos;%1&apos; is still in use: a file system on it is mounted or another program has it open. Close what uses it and try again.</source>
        <translation>Urządzenie pamięci „%1” jest nadal w użyciu: zamontowano na nim system plików lub inny program ma je otwarte. Zamknij to, co go używa, i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Not enough memory to customize the image</source>
        <translation>Za mało pamięci, aby dostosować obraz</translation>
    </message>
    <message>
        <source>Customizing the image failed</source>
        <translation>Dostosowanie obrazu nie powiodło się</translation>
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
</context>
<context>
    <name>DriveFormatThread</name>
    <message>
        <source>Error formatting (through udisks2)</source>
        <translation>Błąd formatowania (przez udisks2)</translation>
    </message>
    <message>
        <source>Partitioning did not create expected FAT partition %1</source>
        <translation>Partycjonowanie nie utworzyło oczekiwanej partycji FAT %1</translation>
    </message>
    <message>
        <source>Error starting sfdisk</source>
        <translation>Błąd uruchamiania sfdisk</translation>
    </message>
    <message>
        <source>Error partitioning: %1</source>
        <translation>Błąd partycjonowania: %1</translation>
    </message>
    <message>
        <source>Error starting mkfs.fat</source>
        <translation>Błąd uruchamiania mkfs.fat</translation>
    </message>
    <message>
        <source>Error running mkfs.fat: %1</source>
        <translation>Błąd działania mkfs.fat: %1</translation>
    </message>
</context>
<context>
    <name>Drivelist</name>
    <message>
        <source>Internal SD card reader</source>
        <translation>Wewnętrzny czytnik kart SD</translation>
    </message>
</context>
<context>
    <name>GeneralOptionsPage</name>
    <message>
        <source>Set hostname:</source>
        <translation>Nazwa hosta:</translation>
    </message>
    <message>
        <source>Set username and password</source>
        <translation>Ustaw nazwę użytkownika i hasło</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Password is required!</source>
        <translation>Hasło jest wymagane!</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Configure wireless LAN</source>
        <translation>Skonfiguruj sieć bezprzewodową</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Wireless LAN password</source>
        <translation>Hasło sieci bezprzewodowej</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Pokaż hasło</translation>
    </message>
    <message>
        <source>Hidden SSID</source>
        <translation>Ukryty SSID</translation>
    </message>
    <message>
        <source>Wireless LAN country:</source>
        <translation>Kraj sieci bezprzewodowej:</translation>
    </message>
    <message>
        <source>Set locale settings</source>
        <translation>Ustaw ustawienia regionalne</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Strefa czasowa:</translation>
    </message>
    <message>
        <source>Keyboard layout:</source>
        <translation>Układ klawiatury:</translation>
    </message>
    <message>
        <source>Set Disk Encryption (Cryptsetup)</source>
        <translation>Ustaw szyfrowanie dysku (Cryptsetup)</translation>
    </message>
    <message>
        <source>Disk Password:</source>
        <translation>Hasło dysku:</translation>
    </message>
    <message>
        <source>Write sdcard&apos;s image to eMMC on first boot</source>
        <translation>Przy pierwszym uruchomieniu zapisz obraz karty SD na eMMC</translation>
    </message>
    <message>
        <source>The SSID must be 1 to 32 bytes long, without line breaks or other control characters.</source>
        <translation>SSID musi mieć od 1 do 32 bajtów, bez znaków nowej linii i innych znaków sterujących.</translation>
    </message>
    <message>
        <source>The saved key belongs to the previous SSID: enter the password again.</source>
        <translation>Zapisany klucz należy do poprzedniego SSID: wprowadź hasło ponownie.</translation>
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
    <name>ImageFileDialog</name>
    <message>
        <source>Select image</source>
        <translation>Wybierz obraz</translation>
    </message>
</context>
<context>
    <name>JobButtons</name>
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
</context>
<context>
    <name>JobPreparation</name>
    <message>
        <source>Authentication failed or was cancelled.&lt;br&gt;DFU operation requires elevated privileges to access the USB device.</source>
        <translation>Uwierzytelnianie nie powiodło się lub zostało anulowane.&lt;br&gt;Operacja DFU wymaga podwyższonych uprawnień do urządzenia USB.</translation>
    </message>
    <message>
        <source>Storage capacity is not large enough.&lt;br&gt;Needs to be at least %1.</source>
        <translation>Za mało miejsca w pamięci.&lt;br&gt;Potrzeba co najmniej %1.</translation>
    </message>
    <message>
        <source>Input file is not a valid disk image.&lt;br&gt;File size %1 bytes is not a multiple of 512 bytes.</source>
        <translation>Plik nie jest prawidłowym obrazem dysku.&lt;br&gt;Rozmiar %1 bajtów nie jest wielokrotnością 512 bajtów.</translation>
    </message>
    <message>
        <source>Image found in cache, skipping download</source>
        <translation>Obraz znaleziony w pamięci podręcznej, pobieranie pominięte</translation>
    </message>
</context>
<context>
    <name>JobFollower</name>
    <message>
        <source>Downloading and writing image</source>
        <translation>Pobieranie i zapisywanie obrazu</translation>
    </message>
</context>
<context>
    <name>JobOptionsPage</name>
    <message>
        <source>Play sound when finished</source>
        <translation>Odtwórz dźwięk po zakończeniu</translation>
    </message>
    <message>
        <source>Eject media when finished</source>
        <translation>Wysuń nośnik po zakończeniu</translation>
    </message>
    <message>
        <source>Serial Port </source>
        <translation>Port szeregowy </translation>
    </message>
    <message>
        <source>Reload the serial ports</source>
        <translation>Odśwież porty szeregowe</translation>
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
        <translation>Język: </translation>
    </message>
    <message>
        <source>Keyboard: </source>
        <translation>Klawiatura: </translation>
    </message>
</context>
<context>
    <name>LocalFileExtractThread</name>
    <message>
        <source>opening image file</source>
        <translation>otwieranie pliku obrazu</translation>
    </message>
    <message>
        <source>Error opening image file &apos;%1&apos;: %2</source>
        <translation>Błąd otwierania pliku obrazu &apos;%1&apos;: %2</translation>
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
    <name>NetworkBootImageSink</name>
    <message>
        <source>Error writing file to disk</source>
        <translation>Błąd zapisu pliku na dysk</translation>
    </message>
</context>
<context>
    <name>OptionsPopup</name>
    <message>
        <source>OS Customization</source>
        <translation>Dostosowanie systemu</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Usługi</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ZAPISZ</translation>
    </message>
</context>
<context>
    <name>OsDelegate</name>
    <message>
        <source>Website of %1</source>
        <translation>Strona %1</translation>
    </message>
    <message>
        <source>Released: %1</source>
        <translation>Wydano: %1</translation>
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
        <source>Online - %1 download</source>
        <translation>Online – pobieranie %1</translation>
    </message>
</context>
<context>
    <name>OsPopup</name>
    <message>
        <source>Operating System</source>
        <translation>System operacyjny</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Go back to main menu</source>
        <translation>Wróć do menu głównego</translation>
    </message>
</context>
<context>
    <name>PolkitAction</name>
    <message>
        <source>Serve a board&apos;s boot files over the network</source>
        <translation>Udostępnianie plików rozruchowych płytki przez sieć</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to configure the Ethernet port towards the board and to serve its boot files and image over DHCP and TFTP while the board is flashed</source>
        <translation>Q5 Orlith Imager potrzebuje uprawnień administratora, aby skonfigurować port Ethernet połączony z płytką oraz udostępniać jej pliki rozruchowe i obraz przez DHCP i TFTP podczas programowania płytki</translation>
    </message>
    <message>
        <source>Give users access to boards in USB flashing mode</source>
        <translation>Przyznanie użytkownikom dostępu do płytek w trybie programowania przez USB</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to install a udev rule (/etc/udev/rules.d/60-q5-orl-imager-dfu.rules) that lets you flash AM62x boards connected over USB</source>
        <translation>Q5 Orlith Imager potrzebuje uprawnień administratora, aby zainstalować regułę udev (/etc/udev/rules.d/60-q5-orl-imager-dfu.rules), która pozwala programować płytki AM62x podłączone przez USB</translation>
    </message>
</context>
<context>
    <name>ProgressDisplay</name>
    <message>
        <source>Starting DFU operation...</source>
        <translation>Uruchamianie operacji DFU...</translation>
    </message>
    <message>
        <source>Preparing to write...</source>
        <translation>Przygotowywanie zapisu...</translation>
    </message>
    <message>
        <source>Waiting for authentication to access USB device...</source>
        <translation>Oczekiwanie na zgodę na dostęp do urządzenia USB...</translation>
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
        <source>Finalizing...</source>
        <translation>Kończenie...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Anulowanie...</translation>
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
        <translation>Włącz SSH</translation>
    </message>
    <message>
        <source>Use password authentication</source>
        <translation>Użyj uwierzytelniania hasłem</translation>
    </message>
    <message>
        <source>Allow public-key authentication only</source>
        <translation>Zezwalaj tylko na uwierzytelnianie kluczem publicznym</translation>
    </message>
    <message>
        <source>Set authorized_keys for &apos;%1&apos;:</source>
        <translation>authorized_keys dla „%1”:</translation>
    </message>
    <message>
        <source>SSH public key %1</source>
        <translation>Klucz publiczny SSH %1</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>Usuń klucz</translation>
    </message>
    <message>
        <source>Delete Key %1</source>
        <translation>Usuń klucz %1</translation>
    </message>
    <message>
        <source>Add SSH Key</source>
        <translation>Dodaj klucz SSH</translation>
    </message>
    <message>
        <source>RUN SSH-KEYGEN</source>
        <translation>URUCHOM SSH-KEYGEN</translation>
    </message>
    <message>
        <source>Enable VNC</source>
        <translation>Włącz VNC</translation>
    </message>
    <message>
        <source>VNC Password is required!</source>
        <translation>Hasło VNC jest wymagane!</translation>
    </message>
    <message>
        <source>VNC Password:</source>
        <translation>Hasło VNC:</translation>
    </message>
    <message>
        <source>Gadgets</source>
        <translation>Gadżety</translation>
    </message>
    <message>
        <source>Enable Storage Gadget</source>
        <translation>Włącz gadżet pamięci masowej</translation>
    </message>
    <message>
        <source>Enable Ethernet Gadget</source>
        <translation>Włącz gadżet Ethernet</translation>
    </message>
    <message>
        <source>Enable Serial Gadgets</source>
        <translation>Włącz gadżety szeregowe</translation>
    </message>
</context>
<context>
    <name>StoragePopup</name>
    <message>
        <source>Storage</source>
        <translation>Pamięć</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>Tryb DFU (eMMC)</translation>
    </message>
    <message>
        <source>Program the device via USB DFU (Device Firmware Update)</source>
        <translation>Zaprogramuj urządzenie przez USB DFU (Device Firmware Update)</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>Rozruch sieciowy</translation>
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
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Transfer cancelled</source>
        <translation>Transfer anulowany</translation>
    </message>
    <message>
        <source>Cannot find serial port!</source>
        <translation>Nie znaleziono portu szeregowego!</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Nie można otworzyć pliku: %1</translation>
    </message>
    <message>
        <source>Unable to open port: %1</source>
        <translation>Nie można otworzyć portu: %1</translation>
    </message>
    <message>
        <source>Status timeout</source>
        <translation>Przekroczono czas oczekiwania na stan</translation>
    </message>
    <message>
        <source>Block %1 was refused %2 times</source>
        <translation>Blok %1 został odrzucony %2 razy</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Przekroczono czas oczekiwania</translation>
    </message>
    <message>
        <source>Incorrect start of XMODEM transmission (0x%1)</source>
        <translation>Nieprawidłowy początek transmisji XMODEM (0x%1)</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>Nie można odczytać pliku: %1</translation>
    </message>
</context>
<context>
    <name>WriteInPlaceThread</name>
    <message>
        <source>Process cancelled by user. Please power cycle the board before retrying!</source>
        <translation>Proces anulowany przez użytkownika. Przed ponowną próbą wyłącz i włącz płytkę!</translation>
    </message>
    <message>
        <source>Uniflash not supported for this board. This error indicates corrupted json configuration!</source>
        <translation>Uniflash nie jest obsługiwany dla tej płytki. Ten błąd oznacza uszkodzoną konfigurację JSON!</translation>
    </message>
    <message>
        <source>Failed downloading boot files!</source>
        <translation>Nie udało się pobrać plików rozruchowych!</translation>
    </message>
    <message>
        <source>Downloading boot files</source>
        <translation>Pobieranie plików rozruchowych</translation>
    </message>
    <message>
        <source>Timeout while downloading boot files!</source>
        <translation>Przekroczono czas pobierania plików rozruchowych!</translation>
    </message>
    <message>
        <source>Error comm start with netfeeder server</source>
        <translation>Błąd rozpoczęcia komunikacji z serwerem netfeeder</translation>
    </message>
    <message>
        <source>Netfeeder binary not found. Probably package corrupted!</source>
        <translation>Nie znaleziono programu netfeeder. Pakiet jest prawdopodobnie uszkodzony!</translation>
    </message>
    <message>
        <source>Downloading image</source>
        <translation>Pobieranie obrazu</translation>
    </message>
    <message>
        <source>Download extract failed!</source>
        <translation>Pobieranie i rozpakowywanie nie powiodło się!</translation>
    </message>
    <message>
        <source>The board is awaiting to boot</source>
        <translation>Płytka czeka na uruchomienie</translation>
    </message>
    <message>
        <source>Error connecting Netfeeder server</source>
        <translation>Błąd łączenia z serwerem netfeeder</translation>
    </message>
    <message>
        <source>Error starting communication with board</source>
        <translation>Błąd rozpoczęcia komunikacji z płytką</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Przekroczono czas oczekiwania</translation>
    </message>
    <message>
        <source>Error sending file with XMODEM: </source>
        <translation>Błąd wysyłania pliku przez XMODEM: </translation>
    </message>
    <message>
        <source>TFTP server failed to send image file!</source>
        <translation>Serwer TFTP nie zdołał wysłać pliku obrazu!</translation>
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
        <source>Connect an USB stick containing images first.&lt;br&gt;The images must be located in the root folder of the USB stick.</source>
        <translation>Najpierw podłącz pamięć USB z obrazami.&lt;br&gt;Obrazy muszą być w katalogu głównym pamięci USB.</translation>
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
        <source>No storage device selected.&lt;br&gt;Please choose a storage device and try again.</source>
        <translation>Nie wybrano urządzenia pamięci.&lt;br&gt;Wybierz urządzenie pamięci i spróbuj ponownie.</translation>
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
        <translation>q5-orl-imager: brak ekranu, na którym można otworzyć okno (nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY); użyj --cli, aby zapisać obraz z wiersza poleceń</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Zalecany)</translation>
    </message>
</context>
</TS>
