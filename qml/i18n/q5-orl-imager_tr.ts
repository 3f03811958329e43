<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>BoardEnvironment</name>
    <message>
        <source>IP: %1</source>
        <translation>IP: %1</translation>
    </message>
    <message>
        <source>Error synchronizing time. Trying again in 3 seconds</source>
        <translation>Saat eşitlenirken hata oluştu. 3 saniye sonra yeniden denenecek</translation>
    </message>
    <message>
        <source>STP is enabled on your Ethernet switch. Getting IP will take long time.</source>
        <translation>Ethernet anahtarınızda STP etkin. IP almak uzun sürecek.</translation>
    </message>
</context>
<context>
    <name>BoardPopup</name>
    <message>
        <source>Board</source>
        <translation>Kart</translation>
    </message>
</context>
<context>
    <name>DfuThread</name>
    <message>
        <source>Cancelled</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>Initializing DFU...</source>
        <translation>DFU başlatılıyor...</translation>
    </message>
    <message>
        <source>DFU mode requires an image URL</source>
        <translation>DFU modu bir görüntü URL&apos;si gerektirir</translation>
    </message>
    <message>
        <source>Sending image to device (this may take several minutes)...</source>
        <translation>Görüntü aygıta gönderiliyor (bu birkaç dakika sürebilir)...</translation>
    </message>
    <message>
        <source>Reading image from cache/local file (no download needed)...</source>
        <translation>Görüntü önbellekten/yerel dosyadan okunuyor (indirme gerekmiyor)...</translation>
    </message>
    <message>
        <source>DFU transfer failed at the end of the image: %1</source>
        <translation>DFU aktarımı görüntünün sonunda başarısız oldu: %1</translation>
    </message>
    <message>
        <source>Downloading image...</source>
        <translation>Görüntü indiriliyor...</translation>
    </message>
    <message>
        <source>Image not found: %1</source>
        <translation>Görüntü bulunamadı: %1</translation>
    </message>
    <message>
        <source>Fetching bootloader files...</source>
        <translation>Önyükleyici dosyaları alınıyor...</translation>
    </message>
    <message>
        <source>Sending bootloader files...</source>
        <translation>Önyükleyici dosyaları gönderiliyor...</translation>
    </message>
    <message>
        <source>Waiting for device to enter DFU mode...</source>
        <translation>Aygıtın DFU moduna geçmesi bekleniyor...</translation>
    </message>
    <message>
        <source>Sending %1...</source>
        <translation>%1 gönderiliyor...</translation>
    </message>
    <message>
        <source>%1 sent</source>
        <translation>%1 gönderildi</translation>
    </message>
    <message>
        <source>Waiting for device to reconnect...</source>
        <translation>Aygıtın yeniden bağlanması bekleniyor...</translation>
    </message>
    <message>
        <source>DFU transfer failed (%1), retrying...</source>
        <translation>DFU aktarımı başarısız (%1), yeniden deneniyor...</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>%1 gönderilirken DFU aktarımı başarısız oldu: %2&lt;br&gt;&lt;br&gt;Kartı kapatın, önyükleme anahtarlarını yeniden DFU moduna getirin, gücü verin ve tekrar deneyin.</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;%3</source>
        <translation>%1 gönderilirken DFU aktarımı başarısız oldu: %2&lt;br&gt;&lt;br&gt;%3</translation>
    </message>
    <message>
        <source>Device is writing to eMMC (do not power off)...</source>
        <translation>Aygıt eMMC&apos;ye yazıyor (gücü kesmeyin)...</translation>
    </message>
    <message>
        <source>The image was written, but the board did not leave USB mass storage mode after it was ejected, so the boot binaries may not have been updated.&lt;br&gt;Power off the board, set the boot switches to DFU mode again and retry.</source>
        <translation>Görüntü yazıldı, ancak kart çıkarıldıktan sonra USB yığın depolama modundan çıkmadı; önyükleme dosyaları güncellenmemiş olabilir.&lt;br&gt;Kartı kapatın, önyükleme anahtarlarını yeniden DFU moduna getirin ve tekrar deneyin.</translation>
    </message>
    <message>
        <source>The device is still writing to eMMC %1 minutes after the transfer finished.&lt;br&gt;Do NOT power off the board yet: check the serial console and wait until write activity stops.</source>
        <translation>Aktarım bittikten %1 dakika sonra aygıt hâlâ eMMC&apos;ye yazıyor.&lt;br&gt;Kartı henüz KAPATMAYIN: seri konsolu kontrol edin ve yazma bitene kadar bekleyin.</translation>
    </message>
    <message>
        <source>Image written to eMMC successfully! Power off the board and switch the boot mode to eMMC.</source>
        <translation>Görüntü eMMC&apos;ye başarıyla yazıldı! Kartı kapatın ve önyükleme modunu eMMC&apos;ye çevirin.</translation>
    </message>
    <message>
        <source>Sending image: %1 / %2 MB (%3%)</source>
        <translation>Görüntü gönderiliyor: %1 / %2 MB (%%3)</translation>
    </message>
    <message>
        <source>Failed to create temp file for %1</source>
        <translation>%1 için geçici dosya oluşturulamadı</translation>
    </message>
    <message>
        <source>Failed to download bootloader file: %1</source>
        <translation>Önyükleyici dosyası indirilemedi: %1</translation>
    </message>
    <message>
        <source>Fetching bootloader list...</source>
        <translation>Önyükleyici listesi alınıyor...</translation>
    </message>
    <message>
        <source>Failed to fetch bootloader list and no fallback hashes available. Check your network connection and try again.</source>
        <translation>Önyükleyici listesi alınamadı ve yedek özet değeri yok. Ağ bağlantınızı kontrol edip tekrar deneyin.</translation>
    </message>
    <message>
        <source>Failed to create temporary file for DFU image</source>
        <translation>DFU görüntüsü için geçici dosya oluşturulamadı</translation>
    </message>
    <message>
        <source>Failed to open temporary file for DFU image</source>
        <translation>DFU görüntüsünün geçici dosyası açılamadı</translation>
    </message>
    <message>
        <source>Failed to initialise USB: %1</source>
        <translation>USB başlatılamadı: %1</translation>
    </message>
    <message>
        <source>Failed to start the DFU transfer: %1</source>
        <translation>DFU aktarımı başlatılamadı: %1</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>%4 denemeden sonra DFU aygıtı bulunamadı (VID:0x%1 PID:0x%2 alt:%3)</translation>
    </message>
    <message>
        <source>Cannot customize this image: no partition table found at its start.</source>
        <translation>Bu görüntü özelleştirilemez: başında bölüm tablosu yok.</translation>
    </message>
    <message>
        <source>Cannot customize this image: its first partition ends at %1 MB, beyond the %2 MB that can be held back for customization.</source>
        <translation>Bu görüntü özelleştirilemez: ilk bölümü %1 MB&apos;de bitiyor; özelleştirme için bekletilebilecek %2 MB&apos;nin ötesinde.</translation>
    </message>
    <message>
        <source>Failed to create temporary file for customizing the image: %1</source>
        <translation>Görüntüyü özelleştirmek için geçici dosya oluşturulamadı: %1</translation>
    </message>
    <message>
        <source>Failed to open temporary file for customizing the image: %1</source>
        <translation>Görüntüyü özelleştirmek için geçici dosya açılamadı: %1</translation>
    </message>
    <message>
        <source>Error writing temporary file for customizing the image: %1</source>
        <translation>Görüntüyü özelleştirmek için geçici dosyaya yazma hatası: %1</translation>
    </message>
    <message>
        <source>Failed to read back the customized image: %1</source>
        <translation>Özelleştirilmiş görüntü geri okunamadı: %1</translation>
    </message>
    <message>
        <source>DFU transfer failed: %1</source>
        <translation>DFU aktarımı başarısız oldu: %1</translation>
    </message>
    <message>
        <source>Download corrupt. Hash does not match.&lt;br&gt;The data already sent to the board is incomplete: write the image again before booting it.</source>
        <translation>İndirme bozuk. Özet değeri eşleşmiyor.&lt;br&gt;Karta gönderilmiş veriler eksik: önyüklemeden önce görüntüyü yeniden yazın.</translation>
    </message>
    <message>
        <source>Customizing image...</source>
        <translation>Görüntü özelleştiriliyor...</translation>
    </message>
    <message>
        <source>Failed to reopen image for customization: %1</source>
        <translation>Görüntü özelleştirme için yeniden açılamadı: %1</translation>
    </message>
    <message>
        <source>Switching the board to USB mass storage mode...</source>
        <translation>Kart USB yığın depolama moduna geçiriliyor...</translation>
    </message>
    <message>
        <source>The board switched to USB mass storage mode, but no disk appeared within %1 seconds.&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>Kart USB yığın depolama moduna geçti, ancak %1 saniye içinde disk görünmedi.&lt;br&gt;&lt;br&gt;Kartı kapatın, önyükleme anahtarlarını yeniden DFU moduna getirin, gücü verin ve tekrar deneyin.</translation>
    </message>
    <message>
        <source>Writing image to the board over USB mass storage...</source>
        <translation>Görüntü USB yığın depolama üzerinden karta yazılıyor...</translation>
    </message>
</context>
<context>
    <name>DfuWorkDirectory</name>
    <message>
        <source>could not be created</source>
        <translation>oluşturulamadı</translation>
    </message>
    <message>
        <source>is not writable</source>
        <translation>yazılabilir değil</translation>
    </message>
    <message>
        <source>is RAM-backed</source>
        <translation>RAM üzerinde</translation>
    </message>
    <message>
        <source>Could not find a usable temporary directory to extract the image.&lt;br&gt;Tried: %1&lt;br&gt;This is a permissions problem, not a disk space problem.</source>
        <translation>Görüntüyü açmak için kullanılabilir bir geçici dizin bulunamadı.&lt;br&gt;Denenen: %1&lt;br&gt;Bu bir disk alanı değil, izin sorunudur.</translation>
    </message>
    <message>
        <source>Not enough disk space to customize the image.&lt;br&gt;About %1 MB of free space is needed, but only %2 MB is available.&lt;br&gt;Free up disk space, or write the image without customization.</source>
        <translation>Görüntüyü özelleştirmek için yeterli disk alanı yok.&lt;br&gt;Yaklaşık %1 MB boş alan gerekiyor, ancak yalnızca %2 MB var.&lt;br&gt;Disk alanı açın veya görüntüyü özelleştirmeden yazın.</translation>
    </message>
</context>
<context>
    <name>DfuWrapper</name>
    <message>
        <source>Failed to initialize libusb: %1</source>
        <translation>libusb başlatılamadı: %1</translation>
    </message>
    <message>
        <source>DFU not initialized</source>
        <translation>DFU başlatılmadı</translation>
    </message>
    <message>
        <source>Device search cancelled by user</source>
        <translation>Aygıt araması kullanıcı tarafından iptal edildi</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>%4 denemeden sonra DFU aygıtı bulunamadı (VID:0x%1 PID:0x%2 alt:%3)</translation>
    </message>
    <message>
        <source>Failed to open DFU device: %1</source>
        <translation>DFU aygıtı açılamadı: %1</translation>
    </message>
    <message>
        <source>Found DFU device: %1:%2 alt:%3</source>
        <translation>DFU aygıtı bulundu: %1:%2 alt:%3</translation>
    </message>
    <message>
        <source>No DFU device</source>
        <translation>DFU aygıtı yok</translation>
    </message>
    <message>
        <source>Cannot claim interface: %1</source>
        <translation>Arayüz alınamıyor: %1</translation>
    </message>
    <message>
        <source>Cannot set alternate interface: %1</source>
        <translation>Alternatif arayüz ayarlanamıyor: %1</translation>
    </message>
    <message>
        <source>Error getting DFU status: %1</source>
        <translation>DFU durumu alınırken hata: %1</translation>
    </message>
    <message>
        <source>Failed to load file: %1</source>
        <translation>Dosya yüklenemedi: %1</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>%1 indiriliyor...</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>İndirme başarısız oldu: %1</translation>
    </message>
    <message>
        <source>Image size is not known, cannot transfer</source>
        <translation>Görüntü boyutu bilinmiyor, aktarılamaz</translation>
    </message>
    <message>
        <source>Streaming %1 MB to device (this may take several minutes)...</source>
        <translation>%1 MB aygıta aktarılıyor (bu birkaç dakika sürebilir)...</translation>
    </message>
    <message>
        <source>Transfer has not been started</source>
        <translation>Aktarım başlatılmadı</translation>
    </message>
    <message>
        <source>Transfer overran the declared image size of %1 bytes</source>
        <translation>Aktarım bildirilen %1 baytlık görüntü boyutunu aştı</translation>
    </message>
    <message>
        <source>Failed to open file: %1</source>
        <translation>Dosya açılamadı: %1</translation>
    </message>
    <message>
        <source>Image file is empty, cannot transfer</source>
        <translation>Görüntü dosyası boş, aktarılamaz</translation>
    </message>
    <message>
        <source>File read error during streaming</source>
        <translation>Aktarım sırasında dosya okuma hatası</translation>
    </message>
    <message>
        <source>Transfer cancelled by user</source>
        <translation>Aktarım kullanıcı tarafından iptal edildi</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>İndirme hatası: %1</translation>
    </message>
    <message>
        <source>DFU device error: state=%1 status=%2</source>
        <translation>DFU aygıt hatası: durum=%1 status=%2</translation>
    </message>
    <message>
        <source>Device had a stale DFU session, restarting transfer from the beginning...</source>
        <translation>Aygıtta eski bir DFU oturumu vardı, aktarım baştan başlatılıyor...</translation>
    </message>
    <message>
        <source>Transferred %1 / %2 MB...</source>
        <translation>%1 / %2 MB aktarıldı...</translation>
    </message>
    <message>
        <source>Status poll error: %1</source>
        <translation>Durum sorgulama hatası: %1</translation>
    </message>
    <message>
        <source>Device disconnected unexpectedly during manifest phase</source>
        <translation>Aygıt manifest aşamasında beklenmedik şekilde bağlantıyı kesti</translation>
    </message>
    <message>
        <source>DFU error in manifest phase: status=%1</source>
        <translation>Manifest aşamasında DFU hatası: status=%1</translation>
    </message>
    <message>
        <source>Device stayed in state %1 for more than %2 seconds</source>
        <translation>Aygıt %2 saniyeden uzun süre %1 durumunda kaldı</translation>
    </message>
    <message>
        <source>Transfer incomplete: sent %1 of %2 bytes</source>
        <translation>Aktarım eksik: %2 baytın %1 kadarı gönderildi</translation>
    </message>
    <message>
        <source>Waiting for device to complete writing...</source>
        <translation>Aygıtın yazmayı bitirmesi bekleniyor...</translation>
    </message>
    <message>
        <source>Triggering eMMC boot partition write...</source>
        <translation>eMMC önyükleme bölümü yazımı başlatılıyor...</translation>
    </message>
    <message>
        <source>File is empty, nothing to send: %1</source>
        <translation>Dosya boş, gönderilecek bir şey yok: %1</translation>
    </message>
    <message>
        <source>More than one DFU device offers %1 (at USB %2 and %3); connect only the board to flash</source>
        <translation>Birden fazla DFU aygıtı %1 sunuyor (USB %2 ve %3); yalnızca yazılacak kartı bağlayın</translation>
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
        <translation>Arşiv açılırken hata: %1</translation>
    </message>
    <message>
        <source>Error mounting FAT32 partition</source>
        <translation>FAT32 bölümü bağlanırken hata</translation>
    </message>
    <message>
        <source>Operating system did not mount FAT32 partition</source>
        <translation>İşletim sistemi FAT32 bölümünü bağlamadı</translation>
    </message>
    <message>
        <source>Error changing to directory &apos;%1&apos;</source>
        <translation>&apos;%1&apos; dizinine geçilirken hata</translation>
    </message>
    <message>
        <source>Not enough space in the temporary directory for the 7-Zip archive</source>
        <translation>Geçici dizinde 7-Zip arşivi için yeterli alan yok</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Download corrupt. Hash does not match</source>
        <translation>İndirme bozuk. Özet değeri eşleşmiyor</translation>
    </message>
    <message>
        <source>Error downloading: %1</source>
        <translation>İndirme hatası: %1</translation>
    </message>
    <message>
        <source>starting download</source>
        <translation>indirme başlatılıyor</translation>
    </message>
    <message>
        <source>unmounting drive</source>
        <translation>sürücü ayrılıyor</translation>
    </message>
    <message>
        <source>opening drive</source>
        <translation>sürücü açılıyor</translation>
    </message>
    <message>
        <source>Cannot open storage device &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; depolama aygıtı açılamıyor.</translation>
    </message>
    <message>
        <source>discarding existing data on drive</source>
        <translation>sürücüdeki mevcut veriler atılıyor</translation>
    </message>
    <message>
        <source>zeroing out first and last MB of drive</source>
        <translation>sürücünün ilk ve son MB&apos;ı sıfırlanıyor</translation>
    </message>
    <message>
        <source>Write error while zero&apos;ing out MBR</source>
        <translation>MBR sıfırlanırken yazma hatası</translation>
    </message>
    <message>
        <source>Write error while trying to zero out last part of card.&lt;br&gt;Card could be advertising wrong capacity (possible counterfeit).</source>
        <translation>Kartın son kısmı sıfırlanırken yazma hatası.&lt;br&gt;Kart yanlış kapasite bildiriyor olabilir (olası sahte ürün).</translation>
    </message>
    <message>
        <source>Error writing file to disk</source>
        <translation>Dosya diske yazılırken hata</translation>
    </message>
    <message>
        <source>Error writing to storage (while flushing)</source>
        <translation>Depolamaya yazılırken hata (arabellek boşaltılırken)</translation>
    </message>
    <message>
        <source>Error writing to storage (while fsync)</source>
        <translation>Depolamaya yazılırken hata (fsync sırasında)</translation>
    </message>
    <message>
        <source>Error writing first block (partition table)</source>
        <translation>İlk blok (bölüm tablosu) yazılırken hata</translation>
    </message>
    <message>
        <source>Customizing image</source>
        <translation>Görüntü özelleştiriliyor</translation>
    </message>
    <message>
        <source>Error reading from storage.&lt;br&gt;SD card may be broken.</source>
        <translation>Depolamadan okunurken hata.&lt;br&gt;SD kart bozuk olabilir.</translation>
    </message>
    <message>
        <source>Verifying write failed. Contents of SD card is different from what was written to it.</source>
        <translation>Yazma doğrulaması başarısız oldu. SD kartın içeriği yazılandan farklı.</translation>
    </message>
    <message>
        <source>The storage device &apos;%1&apos; is still in use: a file system on it is mounted or another program has it open. Close what uses it and try again.</source>
        <translation>&apos;%1&apos; depolama aygıtı hâlâ kullanımda: üzerindeki bir dosya sistemi bağlı ya da başka bir program onu açık tutuyor. Onu kullananı kapatıp tekrar deneyin.</translation>
    </message>
    <message>
        <source>Not enough memory to customize the image</source>
        <translation>Görüntüyü özelleştirmek için yeterli bellek yok</translation>
    </message>
    <message>
        <source>Customizing the image failed</source>
        <translation>Görüntü özelleştirilemedi</translation>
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
        <translation>%1 olarak bağlı</translation>
    </message>
    <message>
        <source>[WRITE PROTECTED]</source>
        <translation>[YAZMAYA KARŞI KORUMALI]</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>SİSTEM</translation>
    </message>
</context>
<context>
    <name>DriveFormatThread</name>
    <message>
        <source>Error formatting (through udisks2)</source>
        <translation>Biçimlendirme hatası (udisks2 üzerinden)</translation>
    </message>
    <message>
        <source>Partitioning did not create expected FAT partition %1</source>
        <translation>Bölümlendirme beklenen FAT bölümünü %1 oluşturmadı</translation>
    </message>
    <message>
        <source>Error starting sfdisk</source>
        <translation>sfdisk başlatılamadı</translation>
    </message>
    <message>
        <source>Error partitioning: %1</source>
        <translation>Bölümlendirme hatası: %1</translation>
    </message>
    <message>
        <source>Error starting mkfs.fat</source>
        <translation>mkfs.fat başlatılamadı</translation>
    </message>
    <message>
        <source>Error running mkfs.fat: %1</source>
        <translation>mkfs.fat çalıştırılırken hata: %1</translation>
    </message>
</context>
<context>
    <name>Drivelist</name>
    <message>
        <source>Internal SD card reader</source>
        <translation>Dahili SD kart okuyucu</translation>
    </message>
</context>
<context>
    <name>GeneralOptionsPage</name>
    <message>
        <source>Set hostname:</source>
        <translation>Ana bilgisayar adı:</translation>
    </message>
    <message>
        <source>Set username and password</source>
        <translation>Kullanıcı adı ve parola belirle</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>Password is required!</source>
        <translation>Parola gerekli!</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Configure wireless LAN</source>
        <translation>Kablosuz ağı yapılandır</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Wireless LAN password</source>
        <translation>Kablosuz ağ parolası</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Parolayı göster</translation>
    </message>
    <message>
        <source>Hidden SSID</source>
        <translation>Gizli SSID</translation>
    </message>
    <message>
        <source>Wireless LAN country:</source>
        <translation>Kablosuz ağ ülkesi:</translation>
    </message>
    <message>
        <source>Set locale settings</source>
        <translation>Yerel ayarları belirle</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Saat dilimi:</translation>
    </message>
    <message>
        <source>Keyboard layout:</source>
        <translation>Klavye düzeni:</translation>
    </message>
    <message>
        <source>Set Disk Encryption (Cryptsetup)</source>
        <translation>Disk şifrelemeyi ayarla (Cryptsetup)</translation>
    </message>
    <message>
        <source>Disk Password:</source>
        <translation>Disk parolası:</translation>
    </message>
    <message>
        <source>Write sdcard&apos;s image to eMMC on first boot</source>
        <translation>İlk açılışta SD kart görüntüsünü eMMC&apos;ye yaz</translation>
    </message>
    <message>
        <source>The SSID must be 1 to 32 bytes long, without line breaks or other control characters.</source>
        <translation>SSID 1 ile 32 bayt arasında olmalı, satır sonu veya başka kontrol karakteri içermemelidir.</translation>
    </message>
    <message>
        <source>The saved key belongs to the previous SSID: enter the password again.</source>
        <translation>Kayıtlı anahtar önceki SSID'ye ait: parolayı yeniden girin.</translation>
    </message>
</context>
<context>
    <name>ImPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>ImageFileDialog</name>
    <message>
        <source>Select image</source>
        <translation>Görüntü seç</translation>
    </message>
</context>
<context>
    <name>JobButtons</name>
    <message>
        <source>CANCEL WRITE</source>
        <translation>YAZMAYI İPTAL ET</translation>
    </message>
    <message>
        <source>CANCEL VERIFY</source>
        <translation>DOĞRULAMAYI İPTAL ET</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
</context>
<context>
    <name>JobPreparation</name>
    <message>
        <source>Authentication failed or was cancelled.&lt;br&gt;DFU operation requires elevated privileges to access the USB device.</source>
        <translation>Kimlik doğrulama başarısız oldu veya iptal edildi.&lt;br&gt;DFU işlemi USB aygıtına erişmek için yükseltilmiş yetki gerektirir.</translation>
    </message>
    <message>
        <source>Storage capacity is not large enough.&lt;br&gt;Needs to be at least %1.</source>
        <translation>Depolama kapasitesi yeterli değil.&lt;br&gt;En az %1 gerekiyor.</translation>
    </message>
    <message>
        <source>Input file is not a valid disk image.&lt;br&gt;File size %1 bytes is not a multiple of 512 bytes.</source>
        <translation>Dosya geçerli bir disk görüntüsü değil.&lt;br&gt;%1 baytlık boyut 512 baytın katı değil.</translation>
    </message>
    <message>
        <source>Image found in cache, skipping download</source>
        <translation>Görüntü önbellekte bulundu, indirme atlanıyor</translation>
    </message>
</context>
<context>
    <name>JobFollower</name>
    <message>
        <source>Downloading and writing image</source>
        <translation>Görüntü indiriliyor ve yazılıyor</translation>
    </message>
</context>
<context>
    <name>JobOptionsPage</name>
    <message>
        <source>Play sound when finished</source>
        <translation>Bitince ses çal</translation>
    </message>
    <message>
        <source>Eject media when finished</source>
        <translation>Bitince ortamı çıkar</translation>
    </message>
    <message>
        <source>Serial Port </source>
        <translation>Seri bağlantı noktası </translation>
    </message>
    <message>
        <source>Reload the serial ports</source>
        <translation>Seri bağlantı noktalarını yeniden yükle</translation>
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
        <translation>Dil: </translation>
    </message>
    <message>
        <source>Keyboard: </source>
        <translation>Klavye: </translation>
    </message>
</context>
<context>
    <name>LocalFileExtractThread</name>
    <message>
        <source>opening image file</source>
        <translation>görüntü dosyası açılıyor</translation>
    </message>
    <message>
        <source>Error opening image file &apos;%1&apos;: %2</source>
        <translation>Görüntü dosyası açılırken hata &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>MsgPopup</name>
    <message>
        <source>NO</source>
        <translation>HAYIR</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>EVET</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>DEVAM</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>ÇIK</translation>
    </message>
</context>
<context>
    <name>NetworkBootImageSink</name>
    <message>
        <source>Error writing file to disk</source>
        <translation>Dosya diske yazılırken hata</translation>
    </message>
</context>
<context>
    <name>OptionsPopup</name>
    <message>
        <source>OS Customization</source>
        <translation>İşletim Sistemi Özelleştirme</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Hizmetler</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>KAYDET</translation>
    </message>
</context>
<context>
    <name>OsDelegate</name>
    <message>
        <source>Website of %1</source>
        <translation>%1 web sitesi</translation>
    </message>
    <message>
        <source>Released: %1</source>
        <translation>Yayınlanma: %1</translation>
    </message>
    <message>
        <source>Cached on your computer</source>
        <translation>Bilgisayarınızda önbellekte</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Yerel dosya</translation>
    </message>
    <message>
        <source>Online - %1 download</source>
        <translation>Çevrimiçi - %1 indirme</translation>
    </message>
</context>
<context>
    <name>OsPopup</name>
    <message>
        <source>Operating System</source>
        <translation>İşletim Sistemi</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Go back to main menu</source>
        <translation>Ana menüye dön</translation>
    </message>
</context>
<context>
    <name>PolkitAction</name>
    <message>
        <source>Serve a board&apos;s boot files over the network</source>
        <translation>Bir kartın önyükleme dosyalarını ağ üzerinden sunma</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to configure the Ethernet port towards the board and to serve its boot files and image over DHCP and TFTP while the board is flashed</source>
        <translation>Q5 Orlith Imager, karta bağlı Ethernet bağlantı noktasını yapılandırmak ve kart yazılırken önyükleme dosyalarını ve görüntüyü DHCP ve TFTP üzerinden sunmak için yönetici yetkilerine ihtiyaç duyar</translation>
    </message>
    <message>
        <source>Give users access to boards in USB flashing mode</source>
        <translation>Kullanıcılara USB yazma modundaki kartlara erişim verme</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to install a udev rule (/etc/udev/rules.d/60-q5-orl-imager-dfu.rules) that lets you flash AM62x boards connected over USB</source>
        <translation>Q5 Orlith Imager, USB ile bağlı AM62x kartlarını yazmanızı sağlayan bir udev kuralını (/etc/udev/rules.d/60-q5-orl-imager-dfu.rules) kurmak için yönetici yetkilerine ihtiyaç duyar</translation>
    </message>
</context>
<context>
    <name>ProgressDisplay</name>
    <message>
        <source>Starting DFU operation...</source>
        <translation>DFU işlemi başlatılıyor...</translation>
    </message>
    <message>
        <source>Preparing to write...</source>
        <translation>Yazmaya hazırlanılıyor...</translation>
    </message>
    <message>
        <source>Waiting for authentication to access USB device...</source>
        <translation>USB cihazına erişim için yetki bekleniyor...</translation>
    </message>
    <message>
        <source>Downloading... %1%</source>
        <translation>İndiriliyor... %%1</translation>
    </message>
    <message>
        <source>Preparing image... %1%</source>
        <translation>Görüntü hazırlanıyor... %%1</translation>
    </message>
    <message>
        <source>Writing... %1%</source>
        <translation>Yazılıyor... %%1</translation>
    </message>
    <message>
        <source>Sending... %1%</source>
        <translation>Gönderiliyor... %%1</translation>
    </message>
    <message>
        <source>Verifying... %1%</source>
        <translation>Doğrulanıyor... %%1</translation>
    </message>
    <message>
        <source>Preparing to write... (%1)</source>
        <translation>Yazmaya hazırlanılıyor... (%1)</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>Tamamlanıyor...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>İptal ediliyor...</translation>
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
        <translation>SSH&apos;yi etkinleştir</translation>
    </message>
    <message>
        <source>Use password authentication</source>
        <translation>Parola ile kimlik doğrulama kullan</translation>
    </message>
    <message>
        <source>Allow public-key authentication only</source>
        <translation>Yalnızca açık anahtarla kimlik doğrulamaya izin ver</translation>
    </message>
    <message>
        <source>Set authorized_keys for &apos;%1&apos;:</source>
        <translation>&apos;%1&apos; için authorized_keys:</translation>
    </message>
    <message>
        <source>SSH public key %1</source>
        <translation>SSH açık anahtarı %1</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>Anahtarı sil</translation>
    </message>
    <message>
        <source>Delete Key %1</source>
        <translation>%1. anahtarı sil</translation>
    </message>
    <message>
        <source>Add SSH Key</source>
        <translation>SSH anahtarı ekle</translation>
    </message>
    <message>
        <source>RUN SSH-KEYGEN</source>
        <translation>SSH-KEYGEN ÇALIŞTIR</translation>
    </message>
    <message>
        <source>Enable VNC</source>
        <translation>VNC&apos;yi etkinleştir</translation>
    </message>
    <message>
        <source>VNC Password is required!</source>
        <translation>VNC parolası gerekli!</translation>
    </message>
    <message>
        <source>VNC Password:</source>
        <translation>VNC parolası:</translation>
    </message>
    <message>
        <source>Gadgets</source>
        <translation>Gadget&apos;lar</translation>
    </message>
    <message>
        <source>Enable Storage Gadget</source>
        <translation>Depolama gadget&apos;ını etkinleştir</translation>
    </message>
    <message>
        <source>Enable Ethernet Gadget</source>
        <translation>Ethernet gadget&apos;ını etkinleştir</translation>
    </message>
    <message>
        <source>Enable Serial Gadgets</source>
        <translation>Seri gadget&apos;ları etkinleştir</translation>
    </message>
</context>
<context>
    <name>StoragePopup</name>
    <message>
        <source>Storage</source>
        <translation>Depolama</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>DFU Modu (eMMC)</translation>
    </message>
    <message>
        <source>Program the device via USB DFU (Device Firmware Update)</source>
        <translation>Cihazı USB DFU (Device Firmware Update) ile programla</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>Ağdan Önyükleme</translation>
    </message>
    <message>
        <source>Writes the image to the card&apos;s internal eMMC memory over the network</source>
        <translation>Görüntüyü ağ üzerinden kartın dahili eMMC belleğine yazar</translation>
    </message>
    <message>
        <source>No storage devices found</source>
        <translation>Depolama aygıtı bulunamadı</translation>
    </message>
    <message>
        <source>Exclude System Drives</source>
        <translation>Sistem sürücülerini hariç tut</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Transfer cancelled</source>
        <translation>Aktarım iptal edildi</translation>
    </message>
    <message>
        <source>Cannot find serial port!</source>
        <translation>Seri port bulunamadı!</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Dosya açılamıyor: %1</translation>
    </message>
    <message>
        <source>Unable to open port: %1</source>
        <translation>Port açılamıyor: %1</translation>
    </message>
    <message>
        <source>Status timeout</source>
        <translation>Durum zaman aşımı</translation>
    </message>
    <message>
        <source>Block %1 was refused %2 times</source>
        <translation>%1 numaralı blok %2 kez reddedildi</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Zaman aşımı</translation>
    </message>
    <message>
        <source>Incorrect start of XMODEM transmission (0x%1)</source>
        <translation>XMODEM aktarımının başlangıcı hatalı (0x%1)</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>Dosya okunamıyor: %1</translation>
    </message>
</context>
<context>
    <name>WriteInPlaceThread</name>
    <message>
        <source>Process cancelled by user. Please power cycle the board before retrying!</source>
        <translation>İşlem kullanıcı tarafından iptal edildi. Tekrar denemeden önce kartı kapatıp açın!</translation>
    </message>
    <message>
        <source>Uniflash not supported for this board. This error indicates corrupted json configuration!</source>
        <translation>Bu kart için Uniflash desteklenmiyor. Bu hata bozuk bir JSON yapılandırmasına işaret eder!</translation>
    </message>
    <message>
        <source>Failed downloading boot files!</source>
        <translation>Önyükleme dosyaları indirilemedi!</translation>
    </message>
    <message>
        <source>Downloading boot files</source>
        <translation>Önyükleme dosyaları indiriliyor</translation>
    </message>
    <message>
        <source>Timeout while downloading boot files!</source>
        <translation>Önyükleme dosyaları indirilirken zaman aşımı!</translation>
    </message>
    <message>
        <source>Error comm start with netfeeder server</source>
        <translation>netfeeder sunucusuyla iletişim başlatılamadı</translation>
    </message>
    <message>
        <source>Netfeeder binary not found. Probably package corrupted!</source>
        <translation>netfeeder programı bulunamadı. Paket büyük olasılıkla bozuk!</translation>
    </message>
    <message>
        <source>Downloading image</source>
        <translation>Görüntü indiriliyor</translation>
    </message>
    <message>
        <source>Download extract failed!</source>
        <translation>İndirme ve açma başarısız oldu!</translation>
    </message>
    <message>
        <source>The board is awaiting to boot</source>
        <translation>Kart önyüklemeyi bekliyor</translation>
    </message>
    <message>
        <source>Error connecting Netfeeder server</source>
        <translation>netfeeder sunucusuna bağlanılamadı</translation>
    </message>
    <message>
        <source>Error starting communication with board</source>
        <translation>Kartla iletişim başlatılamadı</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Zaman aşımı</translation>
    </message>
    <message>
        <source>Error sending file with XMODEM: </source>
        <translation>Dosya XMODEM ile gönderilirken hata: </translation>
    </message>
    <message>
        <source>TFTP server failed to send image file!</source>
        <translation>TFTP sunucusu görüntü dosyasını gönderemedi!</translation>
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
        <translation>Kart</translation>
    </message>
    <message>
        <source>CHOOSE DEVICE</source>
        <translation>KART SEÇ</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>İşletim Sistemi</translation>
    </message>
    <message>
        <source>CHOOSE OS</source>
        <translation>İŞLETİM SİSTEMİ SEÇ</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Depolama</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>DFU Modu (eMMC)</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>Ağdan Önyükleme</translation>
    </message>
    <message>
        <source>CHOOSE STORAGE</source>
        <translation>DEPOLAMA SEÇ</translation>
    </message>
    <message>
        <source>Using custom repository: %1</source>
        <translation>Özel depo: %1</translation>
    </message>
    <message>
        <source>Network not ready yet</source>
        <translation>Ağ henüz hazır değil</translation>
    </message>
    <message>
        <source>Keyboard navigation: &lt;tab&gt; navigate to next button &lt;space&gt; press button/select item &lt;arrow up/down&gt; go up/down in lists</source>
        <translation>Klavye ile kullanım: &lt;tab&gt; sonraki düğme &lt;boşluk&gt; düğmeye bas/öğe seç &lt;yukarı/aşağı ok&gt; listelerde yukarı/aşağı</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Çıkmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager is still busy.&lt;br&gt;Are you sure you want to quit?</source>
        <translation>Q5 Orlith Imager hâlâ çalışıyor.&lt;br&gt;Çıkmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Güncelleme var</translation>
    </message>
    <message>
        <source>There is a newer version of Imager available.&lt;br&gt;Would you like to visit the website to download it?</source>
        <translation>Imager&apos;ın daha yeni bir sürümü var.&lt;br&gt;İndirmek için web sitesini ziyaret etmek ister misiniz?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Connect an USB stick containing images first.&lt;br&gt;The images must be located in the root folder of the USB stick.</source>
        <translation>Önce görüntü içeren bir USB bellek takın.&lt;br&gt;Görüntüler USB belleğin kök klasöründe olmalıdır.</translation>
    </message>
    <message>
        <source>Boot Mode Switch</source>
        <translation>Önyükleme modu anahtarları</translation>
    </message>
    <message>
        <source>Configure the boot mode switches for DFU Boot as shown in the image.</source>
        <translation>Önyükleme modu anahtarlarını resimdeki gibi DFU önyüklemesine ayarlayın.</translation>
    </message>
    <message>
        <source>SD card is write protected.&lt;br&gt;Push the lock switch on the left side of the card upwards, and try again.</source>
        <translation>SD kart yazmaya karşı korumalı.&lt;br&gt;Kartın sol tarafındaki kilit anahtarını yukarı itin ve yeniden deneyin.</translation>
    </message>
    <message>
        <source>Image will be sent to device via DFU.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>Görüntü cihaza DFU ile gönderilecek.&lt;br&gt;Devam etmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>All existing data on &apos;%1&apos; will be erased.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>&apos;%1&apos; üzerindeki tüm veriler silinecek.&lt;br&gt;Devam etmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>No storage device selected.&lt;br&gt;Please choose a storage device and try again.</source>
        <translation>Depolama aygıtı seçilmedi.&lt;br&gt;Lütfen bir depolama aygıtı seçip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Write Successful</source>
        <translation>Yazma Başarılı</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been erased&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; silindi&lt;br&gt;&lt;br&gt;Artık SD kartı okuyucudan çıkarabilirsiniz</translation>
    </message>
    <message>
        <source>DFU programming completed successfully!&lt;br&gt;&lt;br&gt;After powering off the card, set the boot mode switches to eMMC Boot as shown in the image. Upon restoring power, the system will boot automatically.</source>
        <translation>DFU programlama başarıyla tamamlandı!&lt;br&gt;&lt;br&gt;Kartın gücünü kestikten sonra önyükleme modu anahtarlarını resimdeki gibi eMMC önyüklemesine ayarlayın. Güç geri geldiğinde sistem kendiliğinden başlayacaktır.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;The process is complete. You can connect to the board via the serial port.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;, &lt;b&gt;%2&lt;/b&gt; üzerine yazıldı&lt;br&gt;&lt;br&gt;İşlem tamamlandı. Karta seri port üzerinden bağlanabilirsiniz.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader. With the board powered off, insert the SD card and set the boot mode switches to SD Boot as shown in the image. Upon restoring power, the system will boot from the SD card.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;, &lt;b&gt;%2&lt;/b&gt; üzerine yazıldı&lt;br&gt;&lt;br&gt;Artık SD kartı okuyucudan çıkarabilirsiniz. Kart kapalıyken SD kartı takın ve önyükleme modu anahtarlarını resimdeki gibi SD önyüklemesine ayarlayın. Güç geri geldiğinde sistem SD karttan başlayacaktır.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;, &lt;b&gt;%2&lt;/b&gt; üzerine yazıldı&lt;br&gt;&lt;br&gt;Artık SD kartı okuyucudan çıkarabilirsiniz</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Format card as FAT32</source>
        <translation>Kartı FAT32 olarak biçimlendir</translation>
    </message>
    <message>
        <source>Use custom</source>
        <translation>Özel görüntü</translation>
    </message>
    <message>
        <source>Select a custom .img from your computer</source>
        <translation>Bilgisayarınızdan bir .img dosyası seçin</translation>
    </message>
    <message>
        <source>q5-orl-imager: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); use --cli to write an image from the command line</source>
        <translation>q5-orl-imager: pencerenin açılacağı bir ekran yok (ne DISPLAY ne de WAYLAND_DISPLAY ayarlı); komut satırından görüntü yazmak için --cli kullanın</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Önerilen)</translation>
    </message>
</context>
</TS>
