<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>BoardEnvironment</name>
    <message>
        <source>IP: %1</source>
        <translation>IP：%1</translation>
    </message>
    <message>
        <source>Error synchronizing time. Trying again in 3 seconds</source>
        <translation>時間同步發生錯誤。3 秒後重試</translation>
    </message>
    <message>
        <source>STP is enabled on your Ethernet switch. Getting IP will take long time.</source>
        <translation>您的乙太網路交換器啟用了 STP。取得 IP 位址需要較長時間。</translation>
    </message>
</context>
<context>
    <name>BoardPopup</name>
    <message>
        <source>Board</source>
        <translation>開發板</translation>
    </message>
</context>
<context>
    <name>DfuThread</name>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Initializing DFU...</source>
        <translation>正在初始化 DFU...</translation>
    </message>
    <message>
        <source>DFU mode requires an image URL</source>
        <translation>DFU 模式需要映像檔 URL</translation>
    </message>
    <message>
        <source>Sending image to device (this may take several minutes)...</source>
        <translation>正在傳送映像檔至裝置（可能需要數分鐘）...</translation>
    </message>
    <message>
        <source>Reading image from cache/local file (no download needed)...</source>
        <translation>正在從快取/本機檔案讀取映像檔（不需下載）...</translation>
    </message>
    <message>
        <source>DFU transfer failed at the end of the image: %1</source>
        <translation>DFU 傳輸在映像檔結尾失敗：%1</translation>
    </message>
    <message>
        <source>Downloading image...</source>
        <translation>正在下載映像檔...</translation>
    </message>
    <message>
        <source>Image not found: %1</source>
        <translation>找不到映像檔：%1</translation>
    </message>
    <message>
        <source>Fetching bootloader files...</source>
        <translation>正在取得開機載入程式檔案...</translation>
    </message>
    <message>
        <source>Sending bootloader files...</source>
        <translation>正在傳送開機載入程式檔案...</translation>
    </message>
    <message>
        <source>Waiting for device to enter DFU mode...</source>
        <translation>正在等待裝置進入 DFU 模式...</translation>
    </message>
    <message>
        <source>Sending %1...</source>
        <translation>正在傳送 %1...</translation>
    </message>
    <message>
        <source>%1 sent</source>
        <translation>已傳送 %1</translation>
    </message>
    <message>
        <source>Waiting for device to reconnect...</source>
        <translation>正在等待裝置重新連線...</translation>
    </message>
    <message>
        <source>DFU transfer failed (%1), retrying...</source>
        <translation>DFU 傳輸失敗（%1），正在重試...</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>傳送 %1 時 DFU 傳輸失敗：%2&lt;br&gt;&lt;br&gt;請關閉開發板電源，將開機開關重新設為 DFU 模式，恢復供電後再試一次。</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;%3</source>
        <translation>傳送 %1 時 DFU 傳輸失敗：%2&lt;br&gt;&lt;br&gt;%3</translation>
    </message>
    <message>
        <source>Device is writing to eMMC (do not power off)...</source>
        <translation>裝置正在寫入 eMMC（請勿關閉電源）...</translation>
    </message>
    <message>
        <source>The image was written, but the board did not leave USB mass storage mode after it was ejected, so the boot binaries may not have been updated.&lt;br&gt;Power off the board, set the boot switches to DFU mode again and retry.</source>
        <translation>映像檔已寫入，但退出後開發板沒有離開 USB 大量儲存模式，開機檔案可能未更新。&lt;br&gt;請關閉開發板電源，將開機開關重新設為 DFU 模式後再試一次。</translation>
    </message>
    <message>
        <source>The device is still writing to eMMC %1 minutes after the transfer finished.&lt;br&gt;Do NOT power off the board yet: check the serial console and wait until write activity stops.</source>
        <translation>傳輸結束 %1 分鐘後裝置仍在寫入 eMMC。&lt;br&gt;請先不要關閉開發板電源：查看序列主控台，等待寫入結束。</translation>
    </message>
    <message>
        <source>Image written to eMMC successfully! Power off the board and switch the boot mode to eMMC.</source>
        <translation>映像檔已成功寫入 eMMC！請關閉開發板電源，並將開機模式切換為 eMMC。</translation>
    </message>
    <message>
        <source>Sending image: %1 / %2 MB (%3%)</source>
        <translation>正在傳送映像檔：%1 / %2 MB（%3%）</translation>
    </message>
    <message>
        <source>Failed to create temp file for %1</source>
        <translation>無法為 %1 建立暫存檔</translation>
    </message>
    <message>
        <source>Failed to download bootloader file: %1</source>
        <translation>無法下載開機載入程式檔案：%1</translation>
    </message>
    <message>
        <source>Fetching bootloader list...</source>
        <translation>正在取得開機載入程式清單...</translation>
    </message>
    <message>
        <source>Failed to fetch bootloader list and no fallback hashes available. Check your network connection and try again.</source>
        <translation>無法取得開機載入程式清單，且沒有可用的備用雜湊值。請檢查網路連線後再試一次。</translation>
    </message>
    <message>
        <source>Failed to create temporary file for DFU image</source>
        <translation>無法為 DFU 映像檔建立暫存檔</translation>
    </message>
    <message>
        <source>Failed to open temporary file for DFU image</source>
        <translation>無法開啟 DFU 映像檔的暫存檔</translation>
    </message>
    <message>
        <source>Failed to initialise USB: %1</source>
        <translation>無法初始化 USB：%1</translation>
    </message>
    <message>
        <source>Failed to start the DFU transfer: %1</source>
        <translation>無法開始 DFU 傳輸：%1</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>重試 %4 次後仍找不到 DFU 裝置（VID:0x%1 PID:0x%2 alt:%3）</translation>
    </message>
    <message>
        <source>Cannot customize this image: no partition table found at its start.</source>
        <translation>無法自訂此映像檔：其開頭沒有分割表。</translation>
    </message>
    <message>
        <source>Cannot customize this image: its first partition ends at %1 MB, beyond the %2 MB that can be held back for customization.</source>
        <translation>無法自訂此映像檔：其第一個分割區結束於 %1 MB，超出可為自訂保留的 %2 MB。</translation>
    </message>
    <message>
        <source>Failed to create temporary file for customizing the image: %1</source>
        <translation>無法建立用於自訂映像檔的暫存檔：%1</translation>
    </message>
    <message>
        <source>Failed to open temporary file for customizing the image: %1</source>
        <translation>無法開啟用於自訂映像檔的暫存檔：%1</translation>
    </message>
    <message>
        <source>Error writing temporary file for customizing the image: %1</source>
        <translation>寫入用於自訂映像檔的暫存檔時發生錯誤：%1</translation>
    </message>
    <message>
        <source>Failed to read back the customized image: %1</source>
        <translation>無法讀回已自訂的映像檔：%1</translation>
    </message>
    <message>
        <source>DFU transfer failed: %1</source>
        <translation>DFU 傳輸失敗：%1</translation>
    </message>
    <message>
        <source>Download corrupt. Hash does not match.&lt;br&gt;The data already sent to the board is incomplete: write the image again before booting it.</source>
        <translation>下載已損毀。雜湊值不符。&lt;br&gt;已傳送至開發板的資料不完整：開機前請重新寫入映像檔。</translation>
    </message>
    <message>
        <source>Customizing image...</source>
        <translation>正在自訂映像檔...</translation>
    </message>
    <message>
        <source>Failed to reopen image for customization: %1</source>
        <translation>無法重新開啟映像檔進行自訂：%1</translation>
    </message>
    <message>
        <source>Switching the board to USB mass storage mode...</source>
        <translation>正在將開發板切換為 USB 大量儲存模式...</translation>
    </message>
    <message>
        <source>The board switched to USB mass storage mode, but no disk appeared within %1 seconds.&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>開發板已切換為 USB 大量儲存模式，但 %1 秒內沒有出現磁碟。&lt;br&gt;&lt;br&gt;請關閉開發板電源，將開機開關重新設為 DFU 模式，恢復供電後再試一次。</translation>
    </message>
    <message>
        <source>Writing image to the board over USB mass storage...</source>
        <translation>正在透過 USB 大量儲存將映像檔寫入開發板...</translation>
    </message>
</context>
<context>
    <name>DfuWorkDirectory</name>
    <message>
        <source>could not be created</source>
        <translation>無法建立</translation>
    </message>
    <message>
        <source>is not writable</source>
        <translation>無法寫入</translation>
    </message>
    <message>
        <source>is RAM-backed</source>
        <translation>位於記憶體中</translation>
    </message>
    <message>
        <source>Could not find a usable temporary directory to extract the image.&lt;br&gt;Tried: %1&lt;br&gt;This is a permissions problem, not a disk space problem.</source>
        <translation>找不到可用來解壓縮映像檔的暫存目錄。&lt;br&gt;已嘗試：%1&lt;br&gt;這是權限問題，而非磁碟空間問題。</translation>
    </message>
    <message>
        <source>Not enough disk space to customize the image.&lt;br&gt;About %1 MB of free space is needed, but only %2 MB is available.&lt;br&gt;Free up disk space, or write the image without customization.</source>
        <translation>磁碟空間不足，無法自訂映像檔。&lt;br&gt;需要約 %1 MB 的可用空間，但只有 %2 MB。&lt;br&gt;請釋放磁碟空間，或不自訂直接寫入映像檔。</translation>
    </message>
</context>
<context>
    <name>DfuWrapper</name>
    <message>
        <source>Failed to initialize libusb: %1</source>
        <translation>無法初始化 libusb：%1</translation>
    </message>
    <message>
        <source>DFU not initialized</source>
        <translation>DFU 尚未初始化</translation>
    </message>
    <message>
        <source>Device search cancelled by user</source>
        <translation>使用者已取消搜尋裝置</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>重試 %4 次後仍找不到 DFU 裝置（VID:0x%1 PID:0x%2 alt:%3）</translation>
    </message>
    <message>
        <source>Failed to open DFU device: %1</source>
        <translation>無法開啟 DFU 裝置：%1</translation>
    </message>
    <message>
        <source>Found DFU device: %1:%2 alt:%3</source>
        <translation>找到 DFU 裝置：%1:%2 alt:%3</translation>
    </message>
    <message>
        <source>No DFU device</source>
        <translation>沒有 DFU 裝置</translation>
    </message>
    <message>
        <source>Cannot claim interface: %1</source>
        <translation>無法佔用介面：%1</translation>
    </message>
    <message>
        <source>Cannot set alternate interface: %1</source>
        <translation>無法設定替代介面：%1</translation>
    </message>
    <message>
        <source>Error getting DFU status: %1</source>
        <translation>取得 DFU 狀態時發生錯誤：%1</translation>
    </message>
    <message>
        <source>Failed to load file: %1</source>
        <translation>無法載入檔案：%1</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>正在下載 %1...</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>下載失敗：%1</translation>
    </message>
    <message>
        <source>Image size is not known, cannot transfer</source>
        <translation>映像檔大小不明，無法傳輸</translation>
    </message>
    <message>
        <source>Streaming %1 MB to device (this may take several minutes)...</source>
        <translation>正在傳輸 %1 MB 至裝置（可能需要數分鐘）...</translation>
    </message>
    <message>
        <source>Transfer has not been started</source>
        <translation>傳輸尚未開始</translation>
    </message>
    <message>
        <source>Transfer overran the declared image size of %1 bytes</source>
        <translation>傳輸超出宣告的映像檔大小 %1 位元組</translation>
    </message>
    <message>
        <source>Failed to open file: %1</source>
        <translation>無法開啟檔案：%1</translation>
    </message>
    <message>
        <source>Image file is empty, cannot transfer</source>
        <translation>映像檔是空的，無法傳輸</translation>
    </message>
    <message>
        <source>File read error during streaming</source>
        <translation>傳輸期間讀取檔案發生錯誤</translation>
    </message>
    <message>
        <source>Transfer cancelled by user</source>
        <translation>使用者已取消傳輸</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>下載錯誤：%1</translation>
    </message>
    <message>
        <source>DFU device error: state=%1 status=%2</source>
        <translation>DFU 裝置錯誤：狀態=%1 status=%2</translation>
    </message>
    <message>
        <source>Device had a stale DFU session, restarting transfer from the beginning...</source>
        <translation>裝置有過期的 DFU 工作階段，正在從頭重新開始傳輸...</translation>
    </message>
    <message>
        <source>Transferred %1 / %2 MB...</source>
        <translation>已傳輸 %1 / %2 MB...</translation>
    </message>
    <message>
        <source>Status poll error: %1</source>
        <translation>狀態查詢錯誤：%1</translation>
    </message>
    <message>
        <source>Device disconnected unexpectedly during manifest phase</source>
        <translation>裝置在資訊清單階段意外中斷連線</translation>
    </message>
    <message>
        <source>DFU error in manifest phase: status=%1</source>
        <translation>資訊清單階段 DFU 錯誤：status=%1</translation>
    </message>
    <message>
        <source>Device stayed in state %1 for more than %2 seconds</source>
        <translation>裝置停留在狀態 %1 超過 %2 秒</translation>
    </message>
    <message>
        <source>Transfer incomplete: sent %1 of %2 bytes</source>
        <translation>傳輸不完整：已傳送 %1 / %2 位元組</translation>
    </message>
    <message>
        <source>Waiting for device to complete writing...</source>
        <translation>正在等待裝置完成寫入...</translation>
    </message>
    <message>
        <source>Triggering eMMC boot partition write...</source>
        <translation>正在觸發 eMMC 開機分割區寫入...</translation>
    </message>
    <message>
        <source>File is empty, nothing to send: %1</source>
        <translation>檔案是空的，沒有可傳送的內容：%1</translation>
    </message>
    <message>
        <source>More than one DFU device offers %1 (at USB %2 and %3); connect only the board to flash</source>
        <translation>有多個 DFU 裝置提供 %1（位於 USB %2 與 %3）；請只連接要燒錄的開發板</translation>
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
        <translation>解壓縮封存檔時發生錯誤：%1</translation>
    </message>
    <message>
        <source>Error mounting FAT32 partition</source>
        <translation>掛載 FAT32 分割區時發生錯誤</translation>
    </message>
    <message>
        <source>Operating system did not mount FAT32 partition</source>
        <translation>作業系統未掛載 FAT32 分割區</translation>
    </message>
    <message>
        <source>Error changing to directory &apos;%1&apos;</source>
        <translation>切換到目錄「%1」時發生錯誤</translation>
    </message>
    <message>
        <source>Not enough space in the temporary directory for the 7-Zip archive</source>
        <translation>暫存目錄空間不足，無法存放 7-Zip 壓縮檔</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Download corrupt. Hash does not match</source>
        <translation>下載已損毀。雜湊值不符</translation>
    </message>
    <message>
        <source>Error downloading: %1</source>
        <translation>下載時發生錯誤：%1</translation>
    </message>
    <message>
        <source>starting download</source>
        <translation>正在開始下載</translation>
    </message>
    <message>
        <source>unmounting drive</source>
        <translation>正在卸載磁碟機</translation>
    </message>
    <message>
        <source>opening drive</source>
        <translation>正在開啟磁碟機</translation>
    </message>
    <message>
        <source>Cannot open storage device &apos;%1&apos;.</source>
        <translation>無法開啟儲存裝置「%1」。</translation>
    </message>
    <message>
        <source>discarding existing data on drive</source>
        <translation>正在捨棄磁碟機上的現有資料</translation>
    </message>
    <message>
        <source>zeroing out first and last MB of drive</source>
        <translation>正在將磁碟機首尾 1 MB 清零</translation>
    </message>
    <message>
        <source>Write error while zero&apos;ing out MBR</source>
        <translation>清零 MBR 時寫入錯誤</translation>
    </message>
    <message>
        <source>Write error while trying to zero out last part of card.&lt;br&gt;Card could be advertising wrong capacity (possible counterfeit).</source>
        <translation>嘗試清零卡片末端時寫入錯誤。&lt;br&gt;此卡可能標示了錯誤的容量（可能是仿冒品）。</translation>
    </message>
    <message>
        <source>Error writing file to disk</source>
        <translation>將檔案寫入磁碟時發生錯誤</translation>
    </message>
    <message>
        <source>Error writing to storage (while flushing)</source>
        <translation>寫入儲存裝置時發生錯誤（清空緩衝區時）</translation>
    </message>
    <message>
        <source>Error writing to storage (while fsync)</source>
        <translation>寫入儲存裝置時發生錯誤（fsync 時）</translation>
    </message>
    <message>
        <source>Error writing first block (partition table)</source>
        <translation>寫入第一個區塊（分割表）時發生錯誤</translation>
    </message>
    <message>
        <source>Customizing image</source>
        <translation>正在自訂映像檔</translation>
    </message>
    <message>
        <source>Error reading from storage.&lt;br&gt;SD card may be broken.</source>
        <translation>從儲存裝置讀取時發生錯誤。&lt;br&gt;SD 卡可能已損壞。</translation>
    </message>
    <message>
        <source>Verifying write failed. Contents of SD card is different from what was written to it.</source>
        <translation>寫入驗證失敗。SD 卡內容與寫入的內容不同。</translation>
    </message>
    <message>
        <source>The storage device &apos;%1&apos; is still in use: a file system on it is mounted or another program has it open. Close what uses it and try again.</source>
        <translation>儲存裝置「%1」仍在使用中：其上的檔案系統已掛載，或有其他程式開啟了它。請關閉使用它的程式後再試一次。</translation>
    </message>
    <message>
        <source>Not enough memory to customize the image</source>
        <translation>記憶體不足，無法自訂映像檔</translation>
    </message>
    <message>
        <source>Customizing the image failed</source>
        <translation>自訂映像檔失敗</translation>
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
        <translation>掛載於 %1</translation>
    </message>
    <message>
        <source>[WRITE PROTECTED]</source>
        <translation>[防寫]</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>系統</translation>
    </message>
</context>
<context>
    <name>DriveFormatThread</name>
    <message>
        <source>Error formatting (through udisks2)</source>
        <translation>格式化時發生錯誤（透過 udisks2）</translation>
    </message>
    <message>
        <source>Partitioning did not create expected FAT partition %1</source>
        <translation>分割未建立預期的 FAT 分割區 %1</translation>
    </message>
    <message>
        <source>Error starting sfdisk</source>
        <translation>啟動 sfdisk 時發生錯誤</translation>
    </message>
    <message>
        <source>Error partitioning: %1</source>
        <translation>分割時發生錯誤：%1</translation>
    </message>
    <message>
        <source>Error starting mkfs.fat</source>
        <translation>啟動 mkfs.fat 時發生錯誤</translation>
    </message>
    <message>
        <source>Error running mkfs.fat: %1</source>
        <translation>執行 mkfs.fat 時發生錯誤：%1</translation>
    </message>
</context>
<context>
    <name>Drivelist</name>
    <message>
        <source>Internal SD card reader</source>
        <translation>內建 SD 讀卡機</translation>
    </message>
</context>
<context>
    <name>GeneralOptionsPage</name>
    <message>
        <source>Set hostname:</source>
        <translation>設定主機名稱:</translation>
    </message>
    <message>
        <source>Set username and password</source>
        <translation>設定使用者名稱與密碼</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>使用者名稱:</translation>
    </message>
    <message>
        <source>Password is required!</source>
        <translation>必須輸入密碼!</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼:</translation>
    </message>
    <message>
        <source>Configure wireless LAN</source>
        <translation>設定無線區域網路</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Wireless LAN password</source>
        <translation>無線區域網路密碼</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>顯示密碼</translation>
    </message>
    <message>
        <source>Hidden SSID</source>
        <translation>隱藏的 SSID</translation>
    </message>
    <message>
        <source>Wireless LAN country:</source>
        <translation>無線區域網路國家:</translation>
    </message>
    <message>
        <source>Set locale settings</source>
        <translation>設定地區設定</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>時區:</translation>
    </message>
    <message>
        <source>Keyboard layout:</source>
        <translation>鍵盤配置:</translation>
    </message>
    <message>
        <source>Set Disk Encryption (Cryptsetup)</source>
        <translation>設定磁碟加密 (Cryptsetup)</translation>
    </message>
    <message>
        <source>Disk Password:</source>
        <translation>磁碟密碼:</translation>
    </message>
    <message>
        <source>Write sdcard&apos;s image to eMMC on first boot</source>
        <translation>首次開機時將 SD 卡映像寫入 eMMC</translation>
    </message>
    <message>
        <source>The SSID must be 1 to 32 bytes long, without line breaks or other control characters.</source>
        <translation>SSID 必須為 1 到 32 個位元組，且不得包含換行字元或其他控制字元。</translation>
    </message>
    <message>
        <source>The saved key belongs to the previous SSID: enter the password again.</source>
        <translation>儲存的金鑰屬於先前的 SSID：請重新輸入密碼。</translation>
    </message>
</context>
<context>
    <name>ImPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>ImageFileDialog</name>
    <message>
        <source>Select image</source>
        <translation>選擇映像</translation>
    </message>
</context>
<context>
    <name>JobButtons</name>
    <message>
        <source>CANCEL WRITE</source>
        <translation>取消寫入</translation>
    </message>
    <message>
        <source>CANCEL VERIFY</source>
        <translation>取消驗證</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>JobPreparation</name>
    <message>
        <source>Authentication failed or was cancelled.&lt;br&gt;DFU operation requires elevated privileges to access the USB device.</source>
        <translation>驗證失敗或已取消。&lt;br&gt;DFU 作業需要提升的權限才能存取 USB 裝置。</translation>
    </message>
    <message>
        <source>Storage capacity is not large enough.&lt;br&gt;Needs to be at least %1.</source>
        <translation>儲存容量不足。&lt;br&gt;至少需要 %1。</translation>
    </message>
    <message>
        <source>Input file is not a valid disk image.&lt;br&gt;File size %1 bytes is not a multiple of 512 bytes.</source>
        <translation>輸入檔案不是有效的磁碟映像。&lt;br&gt;檔案大小 %1 位元組不是 512 位元組的整數倍。</translation>
    </message>
    <message>
        <source>Image found in cache, skipping download</source>
        <translation>在快取中找到映像，略過下載</translation>
    </message>
</context>
<context>
    <name>JobFollower</name>
    <message>
        <source>Downloading and writing image</source>
        <translation>正在下載並寫入映像檔</translation>
    </message>
</context>
<context>
    <name>JobOptionsPage</name>
    <message>
        <source>Play sound when finished</source>
        <translation>完成時播放音效</translation>
    </message>
    <message>
        <source>Eject media when finished</source>
        <translation>完成時退出媒體</translation>
    </message>
    <message>
        <source>Serial Port </source>
        <translation>序列埠 </translation>
    </message>
    <message>
        <source>Reload the serial ports</source>
        <translation>重新讀取序列埠</translation>
    </message>
    <message>
        <source>Ethernet </source>
        <translation>乙太網路 </translation>
    </message>
</context>
<context>
    <name>LanguageBar</name>
    <message>
        <source>Language: </source>
        <translation>語言：</translation>
    </message>
    <message>
        <source>Keyboard: </source>
        <translation>鍵盤：</translation>
    </message>
</context>
<context>
    <name>LocalFileExtractThread</name>
    <message>
        <source>opening image file</source>
        <translation>正在開啟映像檔</translation>
    </message>
    <message>
        <source>Error opening image file &apos;%1&apos;: %2</source>
        <translation>開啟映像檔時發生錯誤 &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>MsgPopup</name>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>結束</translation>
    </message>
</context>
<context>
    <name>NetworkBootImageSink</name>
    <message>
        <source>Error writing file to disk</source>
        <translation>將檔案寫入磁碟時發生錯誤</translation>
    </message>
</context>
<context>
    <name>OptionsPopup</name>
    <message>
        <source>OS Customization</source>
        <translation>作業系統自訂</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>服務</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>儲存</translation>
    </message>
</context>
<context>
    <name>OsDelegate</name>
    <message>
        <source>Website of %1</source>
        <translation>%1 的網站</translation>
    </message>
    <message>
        <source>Released: %1</source>
        <translation>發行日期：%1</translation>
    </message>
    <message>
        <source>Cached on your computer</source>
        <translation>已快取於本機</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>本機檔案</translation>
    </message>
    <message>
        <source>Online - %1 download</source>
        <translation>線上 - 需下載 %1</translation>
    </message>
</context>
<context>
    <name>OsPopup</name>
    <message>
        <source>Operating System</source>
        <translation>作業系統</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Go back to main menu</source>
        <translation>返回主選單</translation>
    </message>
</context>
<context>
    <name>PolkitAction</name>
    <message>
        <source>Serve a board&apos;s boot files over the network</source>
        <translation>透過網路提供開發板的開機檔案</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to configure the Ethernet port towards the board and to serve its boot files and image over DHCP and TFTP while the board is flashed</source>
        <translation>Q5 Orlith Imager 需要管理員權限，才能設定連接開發板的乙太網路連接埠，並在燒錄開發板期間透過 DHCP 與 TFTP 提供其開機檔案與映像檔</translation>
    </message>
    <message>
        <source>Give users access to boards in USB flashing mode</source>
        <translation>允許使用者存取處於 USB 燒錄模式的開發板</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to install a udev rule (/etc/udev/rules.d/60-q5-orl-imager-dfu.rules) that lets you flash AM62x boards connected over USB</source>
        <translation>Q5 Orlith Imager 需要管理員權限來安裝 udev 規則 (/etc/udev/rules.d/60-q5-orl-imager-dfu.rules)，讓您能燒錄透過 USB 連接的 AM62x 開發板</translation>
    </message>
</context>
<context>
    <name>ProgressDisplay</name>
    <message>
        <source>Starting DFU operation...</source>
        <translation>正在啟動 DFU 作業...</translation>
    </message>
    <message>
        <source>Preparing to write...</source>
        <translation>正在準備寫入...</translation>
    </message>
    <message>
        <source>Waiting for authentication to access USB device...</source>
        <translation>正在等待存取 USB 裝置的授權...</translation>
    </message>
    <message>
        <source>Downloading... %1%</source>
        <translation>正在下載... %1%</translation>
    </message>
    <message>
        <source>Preparing image... %1%</source>
        <translation>正在準備映像... %1%</translation>
    </message>
    <message>
        <source>Writing... %1%</source>
        <translation>正在寫入... %1%</translation>
    </message>
    <message>
        <source>Sending... %1%</source>
        <translation>正在傳送... %1%</translation>
    </message>
    <message>
        <source>Verifying... %1%</source>
        <translation>正在驗證... %1%</translation>
    </message>
    <message>
        <source>Preparing to write... (%1)</source>
        <translation>正在準備寫入...（%1）</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>正在完成...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>正在取消...</translation>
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
        <translation>啟用 SSH</translation>
    </message>
    <message>
        <source>Use password authentication</source>
        <translation>使用密碼驗證</translation>
    </message>
    <message>
        <source>Allow public-key authentication only</source>
        <translation>僅允許公開金鑰驗證</translation>
    </message>
    <message>
        <source>Set authorized_keys for &apos;%1&apos;:</source>
        <translation>設定「%1」的 authorized_keys:</translation>
    </message>
    <message>
        <source>SSH public key %1</source>
        <translation>SSH 公開金鑰 %1</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>刪除金鑰</translation>
    </message>
    <message>
        <source>Delete Key %1</source>
        <translation>刪除金鑰 %1</translation>
    </message>
    <message>
        <source>Add SSH Key</source>
        <translation>新增 SSH 金鑰</translation>
    </message>
    <message>
        <source>RUN SSH-KEYGEN</source>
        <translation>執行 SSH-KEYGEN</translation>
    </message>
    <message>
        <source>Enable VNC</source>
        <translation>啟用 VNC</translation>
    </message>
    <message>
        <source>VNC Password is required!</source>
        <translation>必須輸入 VNC 密碼!</translation>
    </message>
    <message>
        <source>VNC Password:</source>
        <translation>VNC 密碼:</translation>
    </message>
    <message>
        <source>Gadgets</source>
        <translation>小工具</translation>
    </message>
    <message>
        <source>Enable Storage Gadget</source>
        <translation>啟用儲存小工具</translation>
    </message>
    <message>
        <source>Enable Ethernet Gadget</source>
        <translation>啟用乙太網路小工具</translation>
    </message>
    <message>
        <source>Enable Serial Gadgets</source>
        <translation>啟用序列埠小工具</translation>
    </message>
</context>
<context>
    <name>StoragePopup</name>
    <message>
        <source>Storage</source>
        <translation>儲存裝置</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>DFU 模式 (eMMC)</translation>
    </message>
    <message>
        <source>Program the device via USB DFU (Device Firmware Update)</source>
        <translation>透過 USB DFU（裝置韌體更新）燒錄裝置</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>網路開機</translation>
    </message>
    <message>
        <source>Writes the image to the card&apos;s internal eMMC memory over the network</source>
        <translation>透過網路將映像寫入開發板內建的 eMMC 記憶體</translation>
    </message>
    <message>
        <source>No storage devices found</source>
        <translation>找不到儲存裝置</translation>
    </message>
    <message>
        <source>Exclude System Drives</source>
        <translation>排除系統磁碟</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Transfer cancelled</source>
        <translation>傳輸已取消</translation>
    </message>
    <message>
        <source>Cannot find serial port!</source>
        <translation>找不到序列埠！</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>無法開啟檔案：%1</translation>
    </message>
    <message>
        <source>Unable to open port: %1</source>
        <translation>無法開啟連接埠：%1</translation>
    </message>
    <message>
        <source>Status timeout</source>
        <translation>狀態逾時</translation>
    </message>
    <message>
        <source>Block %1 was refused %2 times</source>
        <translation>區塊 %1 被拒絕了 %2 次</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>逾時</translation>
    </message>
    <message>
        <source>Incorrect start of XMODEM transmission (0x%1)</source>
        <translation>XMODEM 傳輸開頭不正確（0x%1）</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>無法讀取檔案：%1</translation>
    </message>
</context>
<context>
    <name>WriteInPlaceThread</name>
    <message>
        <source>Process cancelled by user. Please power cycle the board before retrying!</source>
        <translation>使用者已取消作業。重試前請將開發板斷電後重新上電！</translation>
    </message>
    <message>
        <source>Uniflash not supported for this board. This error indicates corrupted json configuration!</source>
        <translation>此開發板不支援 Uniflash。此錯誤表示 JSON 設定已損毀！</translation>
    </message>
    <message>
        <source>Failed downloading boot files!</source>
        <translation>下載開機檔案失敗！</translation>
    </message>
    <message>
        <source>Downloading boot files</source>
        <translation>正在下載開機檔案</translation>
    </message>
    <message>
        <source>Timeout while downloading boot files!</source>
        <translation>下載開機檔案逾時！</translation>
    </message>
    <message>
        <source>Error comm start with netfeeder server</source>
        <translation>與 netfeeder 伺服器開始通訊時發生錯誤</translation>
    </message>
    <message>
        <source>Netfeeder binary not found. Probably package corrupted!</source>
        <translation>找不到 netfeeder 程式。套件可能已損毀！</translation>
    </message>
    <message>
        <source>Downloading image</source>
        <translation>正在下載映像檔</translation>
    </message>
    <message>
        <source>Download extract failed!</source>
        <translation>下載解壓縮失敗！</translation>
    </message>
    <message>
        <source>The board is awaiting to boot</source>
        <translation>開發板正在等待開機</translation>
    </message>
    <message>
        <source>Error connecting Netfeeder server</source>
        <translation>連線至 netfeeder 伺服器時發生錯誤</translation>
    </message>
    <message>
        <source>Error starting communication with board</source>
        <translation>與開發板開始通訊時發生錯誤</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>逾時</translation>
    </message>
    <message>
        <source>Error sending file with XMODEM: </source>
        <translation>透過 XMODEM 傳送檔案時發生錯誤：</translation>
    </message>
    <message>
        <source>TFTP server failed to send image file!</source>
        <translation>TFTP 伺服器傳送映像檔失敗！</translation>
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
        <translation>開發板</translation>
    </message>
    <message>
        <source>CHOOSE DEVICE</source>
        <translation>選擇開發板</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>作業系統</translation>
    </message>
    <message>
        <source>CHOOSE OS</source>
        <translation>選擇作業系統</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>儲存裝置</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>DFU 模式 (eMMC)</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>網路開機</translation>
    </message>
    <message>
        <source>CHOOSE STORAGE</source>
        <translation>選擇儲存裝置</translation>
    </message>
    <message>
        <source>Using custom repository: %1</source>
        <translation>自訂儲存庫：%1</translation>
    </message>
    <message>
        <source>Network not ready yet</source>
        <translation>網路尚未就緒</translation>
    </message>
    <message>
        <source>Keyboard navigation: &lt;tab&gt; navigate to next button &lt;space&gt; press button/select item &lt;arrow up/down&gt; go up/down in lists</source>
        <translation>鍵盤操作：&lt;tab&gt; 移至下一個按鈕 &lt;空白鍵&gt; 按下按鈕/選取項目 &lt;上/下方向鍵&gt; 在清單中上下移動</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>確定要結束嗎？</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager is still busy.&lt;br&gt;Are you sure you want to quit?</source>
        <translation>Q5 Orlith Imager 仍在工作中。&lt;br&gt;確定要結束嗎？</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>有可用的更新</translation>
    </message>
    <message>
        <source>There is a newer version of Imager available.&lt;br&gt;Would you like to visit the website to download it?</source>
        <translation>Imager 有較新的版本。&lt;br&gt;要開啟網站下載嗎？</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Connect an USB stick containing images first.&lt;br&gt;The images must be located in the root folder of the USB stick.</source>
        <translation>請先插入含有映像的 USB 隨身碟。&lt;br&gt;映像必須位於隨身碟的根目錄。</translation>
    </message>
    <message>
        <source>Boot Mode Switch</source>
        <translation>開機模式開關</translation>
    </message>
    <message>
        <source>Configure the boot mode switches for DFU Boot as shown in the image.</source>
        <translation>請依圖示將開機模式開關設為 DFU 開機。</translation>
    </message>
    <message>
        <source>SD card is write protected.&lt;br&gt;Push the lock switch on the left side of the card upwards, and try again.</source>
        <translation>SD 卡已防寫。&lt;br&gt;請將卡片左側的鎖定開關推到上方，然後再試一次。</translation>
    </message>
    <message>
        <source>Image will be sent to device via DFU.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>映像將透過 DFU 傳送到裝置。&lt;br&gt;確定要繼續嗎？</translation>
    </message>
    <message>
        <source>All existing data on &apos;%1&apos; will be erased.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>「%1」上的所有資料都將被清除。&lt;br&gt;確定要繼續嗎？</translation>
    </message>
    <message>
        <source>No storage device selected.&lt;br&gt;Please choose a storage device and try again.</source>
        <translation>尚未選擇儲存裝置。&lt;br&gt;請選擇儲存裝置後再試一次。</translation>
    </message>
    <message>
        <source>Write Successful</source>
        <translation>寫入成功</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been erased&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; 已清除&lt;br&gt;&lt;br&gt;現在可以從讀卡機取出 SD 卡</translation>
    </message>
    <message>
        <source>DFU programming completed successfully!&lt;br&gt;&lt;br&gt;After powering off the card, set the boot mode switches to eMMC Boot as shown in the image. Upon restoring power, the system will boot automatically.</source>
        <translation>DFU 燒錄成功完成！&lt;br&gt;&lt;br&gt;關閉開發板電源後，請依圖示將開機模式開關設為 eMMC 開機。重新通電後系統會自動開機。</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;The process is complete. You can connect to the board via the serial port.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; 已寫入 &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;作業已完成。可以透過序列埠連線到開發板。</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader. With the board powered off, insert the SD card and set the boot mode switches to SD Boot as shown in the image. Upon restoring power, the system will boot from the SD card.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; 已寫入 &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;現在可以從讀卡機取出 SD 卡。在開發板斷電時插入 SD 卡，並依圖示將開機模式開關設為 SD 開機。重新通電後系統將從 SD 卡開機。</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; 已寫入 &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;現在可以從讀卡機取出 SD 卡</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Format card as FAT32</source>
        <translation>將卡片格式化為 FAT32</translation>
    </message>
    <message>
        <source>Use custom</source>
        <translation>自訂映像</translation>
    </message>
    <message>
        <source>Select a custom .img from your computer</source>
        <translation>從電腦選擇一個 .img 檔案</translation>
    </message>
    <message>
        <source>q5-orl-imager: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); use --cli to write an image from the command line</source>
        <translation>q5-orl-imager：沒有可開啟視窗的顯示器（DISPLAY 與 WAYLAND_DISPLAY 皆未設定）；請使用 --cli 從命令列寫入映像檔</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>（建議）</translation>
    </message>
</context>
</TS>
