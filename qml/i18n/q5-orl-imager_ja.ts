<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>BoardEnvironment</name>
    <message>
        <source>IP: %1</source>
        <translation>IP: %1</translation>
    </message>
    <message>
        <source>Error synchronizing time. Trying again in 3 seconds</source>
        <translation>時刻の同期に失敗しました。3 秒後に再試行します</translation>
    </message>
    <message>
        <source>STP is enabled on your Ethernet switch. Getting IP will take long time.</source>
        <translation>Ethernet スイッチで STP が有効です。IP アドレスの取得に時間がかかります。</translation>
    </message>
</context>
<context>
    <name>BoardPopup</name>
    <message>
        <source>Board</source>
        <translation>ボード</translation>
    </message>
</context>
<context>
    <name>DfuThread</name>
    <message>
        <source>Cancelled</source>
        <translation>キャンセルされました</translation>
    </message>
    <message>
        <source>Initializing DFU...</source>
        <translation>DFU を初期化しています...</translation>
    </message>
    <message>
        <source>DFU mode requires an image URL</source>
        <translation>DFU モードにはイメージの URL が必要です</translation>
    </message>
    <message>
        <source>Sending image to device (this may take several minutes)...</source>
        <translation>イメージをデバイスに送信しています (数分かかることがあります)...</translation>
    </message>
    <message>
        <source>Reading image from cache/local file (no download needed)...</source>
        <translation>キャッシュまたはローカルファイルからイメージを読み込んでいます (ダウンロード不要)...</translation>
    </message>
    <message>
        <source>DFU transfer failed at the end of the image: %1</source>
        <translation>イメージの最後で DFU 転送に失敗しました: %1</translation>
    </message>
    <message>
        <source>Downloading image...</source>
        <translation>イメージをダウンロードしています...</translation>
    </message>
    <message>
        <source>Image not found: %1</source>
        <translation>イメージが見つかりません: %1</translation>
    </message>
    <message>
        <source>Fetching bootloader files...</source>
        <translation>ブートローダーファイルを取得しています...</translation>
    </message>
    <message>
        <source>Sending bootloader files...</source>
        <translation>ブートローダーファイルを送信しています...</translation>
    </message>
    <message>
        <source>Waiting for device to enter DFU mode...</source>
        <translation>デバイスが DFU モードになるのを待っています...</translation>
    </message>
    <message>
        <source>Sending %1...</source>
        <translation>%1 を送信しています...</translation>
    </message>
    <message>
        <source>%1 sent</source>
        <translation>%1 を送信しました</translation>
    </message>
    <message>
        <source>Waiting for device to reconnect...</source>
        <translation>デバイスの再接続を待っています...</translation>
    </message>
    <message>
        <source>DFU transfer failed (%1), retrying...</source>
        <translation>DFU 転送に失敗しました (%1)。再試行しています...</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>%1 の送信中に DFU 転送に失敗しました: %2&lt;br&gt;&lt;br&gt;ボードの電源を切り、ブートスイッチを再び DFU モードにして電源を入れ直し、もう一度お試しください。</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;%3</source>
        <translation>%1 の送信中に DFU 転送に失敗しました: %2&lt;br&gt;&lt;br&gt;%3</translation>
    </message>
    <message>
        <source>Device is writing to eMMC (do not power off)...</source>
        <translation>デバイスが eMMC に書き込んでいます (電源を切らないでください)...</translation>
    </message>
    <message>
        <source>The image was written, but the board did not leave USB mass storage mode after it was ejected, so the boot binaries may not have been updated.&lt;br&gt;Power off the board, set the boot switches to DFU mode again and retry.</source>
        <translation>イメージは書き込まれましたが、取り出し後にボードが USB マスストレージモードを終了しなかったため、ブートバイナリが更新されていない可能性があります。&lt;br&gt;ボードの電源を切り、ブートスイッチを再び DFU モードにしてもう一度お試しください。</translation>
    </message>
    <message>
        <source>The device is still writing to eMMC %1 minutes after the transfer finished.&lt;br&gt;Do NOT power off the board yet: check the serial console and wait until write activity stops.</source>
        <translation>転送完了から %1 分経ってもデバイスはまだ eMMC に書き込んでいます。&lt;br&gt;まだボードの電源を切らないでください。シリアルコンソールを確認し、書き込みが止まるまで待ってください。</translation>
    </message>
    <message>
        <source>Image written to eMMC successfully! Power off the board and switch the boot mode to eMMC.</source>
        <translation>イメージを eMMC に書き込みました。ボードの電源を切り、ブートモードを eMMC に切り替えてください。</translation>
    </message>
    <message>
        <source>Sending image: %1 / %2 MB (%3%)</source>
        <translation>イメージを送信中: %1 / %2 MB (%3%)</translation>
    </message>
    <message>
        <source>Failed to create temp file for %1</source>
        <translation>%1 の一時ファイルを作成できませんでした</translation>
    </message>
    <message>
        <source>Failed to download bootloader file: %1</source>
        <translation>ブートローダーファイルをダウンロードできませんでした: %1</translation>
    </message>
    <message>
        <source>Fetching bootloader list...</source>
        <translation>ブートローダーの一覧を取得しています...</translation>
    </message>
    <message>
        <source>Failed to fetch bootloader list and no fallback hashes available. Check your network connection and try again.</source>
        <translation>ブートローダーの一覧を取得できず、代替のハッシュもありません。ネットワーク接続を確認してもう一度お試しください。</translation>
    </message>
    <message>
        <source>Failed to create temporary file for DFU image</source>
        <translation>DFU イメージ用の一時ファイルを作成できませんでした</translation>
    </message>
    <message>
        <source>Failed to open temporary file for DFU image</source>
        <translation>DFU イメージの一時ファイルを開けませんでした</translation>
    </message>
    <message>
        <source>Failed to initialise USB: %1</source>
        <translation>USB を初期化できませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to start the DFU transfer: %1</source>
        <translation>DFU 転送を開始できませんでした: %1</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>%4 回試行しましたが DFU デバイスが見つかりません (VID:0x%1 PID:0x%2 alt:%3)</translation>
    </message>
    <message>
        <source>Cannot customize this image: no partition table found at its start.</source>
        <translation>このイメージはカスタマイズできません: 先頭にパーティションテーブルがありません。</translation>
    </message>
    <message>
        <source>Cannot customize this image: its first partition ends at %1 MB, beyond the %2 MB that can be held back for customization.</source>
        <translation>このイメージはカスタマイズできません: 最初のパーティションが %1 MB で終わっており、カスタマイズ用に保持できる %2 MB を超えています。</translation>
    </message>
    <message>
        <source>Failed to create temporary file for customizing the image: %1</source>
        <translation>イメージのカスタマイズ用の一時ファイルを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to open temporary file for customizing the image: %1</source>
        <translation>イメージのカスタマイズ用の一時ファイルを開けませんでした: %1</translation>
    </message>
    <message>
        <source>Error writing temporary file for customizing the image: %1</source>
        <translation>イメージのカスタマイズ用の一時ファイルへの書き込みエラー: %1</translation>
    </message>
    <message>
        <source>Failed to read back the customized image: %1</source>
        <translation>カスタマイズしたイメージを読み戻せませんでした: %1</translation>
    </message>
    <message>
        <source>DFU transfer failed: %1</source>
        <translation>DFU 転送に失敗しました: %1</translation>
    </message>
    <message>
        <source>Download corrupt. Hash does not match.&lt;br&gt;The data already sent to the board is incomplete: write the image again before booting it.</source>
        <translation>ダウンロードが破損しています。ハッシュが一致しません。&lt;br&gt;ボードに送信済みのデータは不完全です。起動する前にイメージをもう一度書き込んでください。</translation>
    </message>
    <message>
        <source>Customizing image...</source>
        <translation>イメージをカスタマイズしています...</translation>
    </message>
    <message>
        <source>Failed to reopen image for customization: %1</source>
        <translation>カスタマイズのためにイメージを開き直せませんでした: %1</translation>
    </message>
    <message>
        <source>Switching the board to USB mass storage mode...</source>
        <translation>ボードを USB マスストレージモードに切り替えています...</translation>
    </message>
    <message>
        <source>The board switched to USB mass storage mode, but no disk appeared within %1 seconds.&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>ボードは USB マスストレージモードに切り替わりましたが、%1 秒以内にディスクが現れませんでした。&lt;br&gt;&lt;br&gt;ボードの電源を切り、ブートスイッチを再び DFU モードにして電源を入れ直し、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Writing image to the board over USB mass storage...</source>
        <translation>USB マスストレージ経由でボードにイメージを書き込んでいます...</translation>
    </message>
</context>
<context>
    <name>DfuWorkDirectory</name>
    <message>
        <source>could not be created</source>
        <translation>作成できませんでした</translation>
    </message>
    <message>
        <source>is not writable</source>
        <translation>書き込みできません</translation>
    </message>
    <message>
        <source>is RAM-backed</source>
        <translation>RAM 上にあります</translation>
    </message>
    <message>
        <source>Could not find a usable temporary directory to extract the image.&lt;br&gt;Tried: %1&lt;br&gt;This is a permissions problem, not a disk space problem.</source>
        <translation>イメージを展開するための一時ディレクトリが見つかりません。&lt;br&gt;試したディレクトリ: %1&lt;br&gt;これはディスク容量ではなく権限の問題です。</translation>
    </message>
    <message>
        <source>Not enough disk space to customize the image.&lt;br&gt;About %1 MB of free space is needed, but only %2 MB is available.&lt;br&gt;Free up disk space, or write the image without customization.</source>
        <translation>イメージのカスタマイズに必要なディスク容量が足りません。&lt;br&gt;約 %1 MB の空き容量が必要ですが、%2 MB しかありません。&lt;br&gt;空き容量を増やすか、カスタマイズせずに書き込んでください。</translation>
    </message>
</context>
<context>
    <name>DfuWrapper</name>
    <message>
        <source>Failed to initialize libusb: %1</source>
        <translation>libusb を初期化できませんでした: %1</translation>
    </message>
    <message>
        <source>DFU not initialized</source>
        <translation>DFU が初期化されていません</translation>
    </message>
    <message>
        <source>Device search cancelled by user</source>
        <translation>デバイスの検索はユーザーによってキャンセルされました</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>%4 回試行しましたが DFU デバイスが見つかりません (VID:0x%1 PID:0x%2 alt:%3)</translation>
    </message>
    <message>
        <source>Failed to open DFU device: %1</source>
        <translation>DFU デバイスを開けませんでした: %1</translation>
    </message>
    <message>
        <source>Found DFU device: %1:%2 alt:%3</source>
        <translation>DFU デバイスが見つかりました: %1:%2 alt:%3</translation>
    </message>
    <message>
        <source>No DFU device</source>
        <translation>DFU デバイスがありません</translation>
    </message>
    <message>
        <source>Cannot claim interface: %1</source>
        <translation>インターフェースを確保できません: %1</translation>
    </message>
    <message>
        <source>Cannot set alternate interface: %1</source>
        <translation>代替インターフェースを設定できません: %1</translation>
    </message>
    <message>
        <source>Error getting DFU status: %1</source>
        <translation>DFU の状態を取得できませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to load file: %1</source>
        <translation>ファイルを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>%1 をダウンロードしています...</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>ダウンロードに失敗しました: %1</translation>
    </message>
    <message>
        <source>Image size is not known, cannot transfer</source>
        <translation>イメージのサイズが不明なため転送できません</translation>
    </message>
    <message>
        <source>Streaming %1 MB to device (this may take several minutes)...</source>
        <translation>%1 MB をデバイスに転送しています (数分かかることがあります)...</translation>
    </message>
    <message>
        <source>Transfer has not been started</source>
        <translation>転送が開始されていません</translation>
    </message>
    <message>
        <source>Transfer overran the declared image size of %1 bytes</source>
        <translation>転送が宣言されたイメージサイズ %1 バイトを超えました</translation>
    </message>
    <message>
        <source>Failed to open file: %1</source>
        <translation>ファイルを開けませんでした: %1</translation>
    </message>
    <message>
        <source>Image file is empty, cannot transfer</source>
        <translation>イメージファイルが空のため転送できません</translation>
    </message>
    <message>
        <source>File read error during streaming</source>
        <translation>転送中にファイル読み込みエラーが発生しました</translation>
    </message>
    <message>
        <source>Transfer cancelled by user</source>
        <translation>転送はユーザーによってキャンセルされました</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>ダウンロードエラー: %1</translation>
    </message>
    <message>
        <source>DFU device error: state=%1 status=%2</source>
        <translation>DFU デバイスエラー: 状態=%1 ステータス=%2</translation>
    </message>
    <message>
        <source>Device had a stale DFU session, restarting transfer from the beginning...</source>
        <translation>デバイスに古い DFU セッションが残っていたため、最初から転送をやり直しています...</translation>
    </message>
    <message>
        <source>Transferred %1 / %2 MB...</source>
        <translation>%1 / %2 MB 転送済み...</translation>
    </message>
    <message>
        <source>Status poll error: %1</source>
        <translation>状態の問い合わせエラー: %1</translation>
    </message>
    <message>
        <source>Device disconnected unexpectedly during manifest phase</source>
        <translation>マニフェスト段階でデバイスが予期せず切断されました</translation>
    </message>
    <message>
        <source>DFU error in manifest phase: status=%1</source>
        <translation>マニフェスト段階での DFU エラー: ステータス=%1</translation>
    </message>
    <message>
        <source>Device stayed in state %1 for more than %2 seconds</source>
        <translation>デバイスが %2 秒以上状態 %1 のままでした</translation>
    </message>
    <message>
        <source>Transfer incomplete: sent %1 of %2 bytes</source>
        <translation>転送が不完全です: %2 バイト中 %1 バイトを送信しました</translation>
    </message>
    <message>
        <source>Waiting for device to complete writing...</source>
        <translation>デバイスの書き込み完了を待っています...</translation>
    </message>
    <message>
        <source>Triggering eMMC boot partition write...</source>
        <translation>eMMC ブートパーティションへの書き込みを開始しています...</translation>
    </message>
    <message>
        <source>File is empty, nothing to send: %1</source>
        <translation>ファイルが空のため送信するものがありません: %1</translation>
    </message>
    <message>
        <source>More than one DFU device offers %1 (at USB %2 and %3); connect only the board to flash</source>
        <translation>複数の DFU デバイスが %1 を提供しています (USB %2 と %3)。書き込むボードだけを接続してください</translation>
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
        <translation>アーカイブの展開エラー: %1</translation>
    </message>
    <message>
        <source>Error mounting FAT32 partition</source>
        <translation>FAT32 パーティションのマウントエラー</translation>
    </message>
    <message>
        <source>Operating system did not mount FAT32 partition</source>
        <translation>OS が FAT32 パーティションをマウントしませんでした</translation>
    </message>
    <message>
        <source>Error changing to directory &apos;%1&apos;</source>
        <translation>ディレクトリ &apos;%1&apos; に移動できませんでした</translation>
    </message>
    <message>
        <source>Not enough space in the temporary directory for the 7-Zip archive</source>
        <translation>一時ディレクトリに 7-Zip アーカイブ用の空き容量が足りません</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Download corrupt. Hash does not match</source>
        <translation>ダウンロードが破損しています。ハッシュが一致しません</translation>
    </message>
    <message>
        <source>Error downloading: %1</source>
        <translation>ダウンロードエラー: %1</translation>
    </message>
    <message>
        <source>starting download</source>
        <translation>ダウンロードを開始しています</translation>
    </message>
    <message>
        <source>unmounting drive</source>
        <translation>ドライブをアンマウントしています</translation>
    </message>
    <message>
        <source>opening drive</source>
        <translation>ドライブを開いています</translation>
    </message>
    <message>
        <source>Cannot open storage device &apos;%1&apos;.</source>
        <translation>ストレージデバイス &apos;%1&apos; を開けません。</translation>
    </message>
    <message>
        <source>discarding existing data on drive</source>
        <translation>ドライブ上の既存データを破棄しています</translation>
    </message>
    <message>
        <source>zeroing out first and last MB of drive</source>
        <translation>ドライブの最初と最後の 1 MB をゼロで埋めています</translation>
    </message>
    <message>
        <source>Write error while zero&apos;ing out MBR</source>
        <translation>MBR をゼロで埋める際に書き込みエラーが発生しました</translation>
    </message>
    <message>
        <source>Write error while trying to zero out last part of card.&lt;br&gt;Card could be advertising wrong capacity (possible counterfeit).</source>
        <translation>カードの末尾をゼロで埋めようとして書き込みエラーが発生しました。&lt;br&gt;カードが誤った容量を示している可能性があります (偽造品の可能性)。</translation>
    </message>
    <message>
        <source>Error writing file to disk</source>
        <translation>ディスクへのファイル書き込みエラー</translation>
    </message>
    <message>
        <source>Error writing to storage (while flushing)</source>
        <translation>ストレージへの書き込みエラー (バッファのフラッシュ中)</translation>
    </message>
    <message>
        <source>Error writing to storage (while fsync)</source>
        <translation>ストレージへの書き込みエラー (fsync 中)</translation>
    </message>
    <message>
        <source>Error writing first block (partition table)</source>
        <translation>最初のブロック (パーティションテーブル) の書き込みエラー</translation>
    </message>
    <message>
        <source>Customizing image</source>
        <translation>イメージをカスタマイズしています</translation>
    </message>
    <message>
        <source>Error reading from storage.&lt;br&gt;SD card may be broken.</source>
        <translation>ストレージからの読み込みエラー。&lt;br&gt;SD カードが壊れている可能性があります。</translation>
    </message>
    <message>
        <source>Verifying write failed. Contents of SD card is different from what was written to it.</source>
        <translation>書き込みの検証に失敗しました。SD カードの内容が書き込んだものと異なります。</translation>
    </message>
    <message>
        <source>The storage device &apos;%1&apos; is still in use: a file system on it is mounted or another program has it open. Close what uses it and try again.</source>
        <translation>ストレージデバイス &apos;%1&apos; はまだ使用中です。ファイルシステムがマウントされているか、別のプログラムが開いています。使用しているものを閉じてもう一度お試しください。</translation>
    </message>
    <message>
        <source>Not enough memory to customize the image</source>
        <translation>イメージをカスタマイズするためのメモリが足りません</translation>
    </message>
    <message>
        <source>Customizing the image failed</source>
        <translation>イメージのカスタマイズに失敗しました</translation>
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
        <translation>マウント先: %1</translation>
    </message>
    <message>
        <source>[WRITE PROTECTED]</source>
        <translation>[書き込み禁止]</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>システム</translation>
    </message>
</context>
<context>
    <name>DriveFormatThread</name>
    <message>
        <source>Error formatting (through udisks2)</source>
        <translation>フォーマットエラー (udisks2 経由)</translation>
    </message>
    <message>
        <source>Partitioning did not create expected FAT partition %1</source>
        <translation>パーティション作成で想定した FAT パーティション %1 が作られませんでした</translation>
    </message>
    <message>
        <source>Error starting sfdisk</source>
        <translation>sfdisk を起動できませんでした</translation>
    </message>
    <message>
        <source>Error partitioning: %1</source>
        <translation>パーティション作成エラー: %1</translation>
    </message>
    <message>
        <source>Error starting mkfs.fat</source>
        <translation>mkfs.fat を起動できませんでした</translation>
    </message>
    <message>
        <source>Error running mkfs.fat: %1</source>
        <translation>mkfs.fat の実行エラー: %1</translation>
    </message>
</context>
<context>
    <name>Drivelist</name>
    <message>
        <source>Internal SD card reader</source>
        <translation>内蔵 SD カードリーダー</translation>
    </message>
</context>
<context>
    <name>GeneralOptionsPage</name>
    <message>
        <source>Set hostname:</source>
        <translation>ホスト名:</translation>
    </message>
    <message>
        <source>Set username and password</source>
        <translation>ユーザー名とパスワードを設定</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Password is required!</source>
        <translation>パスワードが必要です!</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Configure wireless LAN</source>
        <translation>無線LANを設定</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Wireless LAN password</source>
        <translation>無線LANのパスワード</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>パスワードを表示</translation>
    </message>
    <message>
        <source>Hidden SSID</source>
        <translation>非公開のSSID</translation>
    </message>
    <message>
        <source>Wireless LAN country:</source>
        <translation>無線LANの国:</translation>
    </message>
    <message>
        <source>Set locale settings</source>
        <translation>ロケールを設定</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>タイムゾーン:</translation>
    </message>
    <message>
        <source>Keyboard layout:</source>
        <translation>キーボードレイアウト:</translation>
    </message>
    <message>
        <source>Set Disk Encryption (Cryptsetup)</source>
        <translation>ディスク暗号化を設定 (Cryptsetup)</translation>
    </message>
    <message>
        <source>Disk Password:</source>
        <translation>ディスクのパスワード:</translation>
    </message>
    <message>
        <source>Write sdcard&apos;s image to eMMC on first boot</source>
        <translation>初回起動時にSDカードのイメージをeMMCに書き込む</translation>
    </message>
    <message>
        <source>The SSID must be 1 to 32 bytes long, without line breaks or other control characters.</source>
        <translation>SSID は 1～32 バイトで、改行やその他の制御文字を含めることはできません。</translation>
    </message>
    <message>
        <source>The saved key belongs to the previous SSID: enter the password again.</source>
        <translation>保存されたキーは以前の SSID のものです。パスワードをもう一度入力してください。</translation>
    </message>
</context>
<context>
    <name>ImPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>ImageFileDialog</name>
    <message>
        <source>Select image</source>
        <translation>イメージを選択</translation>
    </message>
</context>
<context>
    <name>JobButtons</name>
    <message>
        <source>CANCEL WRITE</source>
        <translation>書き込みをキャンセル</translation>
    </message>
    <message>
        <source>CANCEL VERIFY</source>
        <translation>検証をキャンセル</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>JobPreparation</name>
    <message>
        <source>Authentication failed or was cancelled.&lt;br&gt;DFU operation requires elevated privileges to access the USB device.</source>
        <translation>認証に失敗したか、キャンセルされました。&lt;br&gt;DFU 操作で USB デバイスにアクセスするには管理者権限が必要です。</translation>
    </message>
    <message>
        <source>Storage capacity is not large enough.&lt;br&gt;Needs to be at least %1.</source>
        <translation>ストレージの容量が足りません。&lt;br&gt;少なくとも %1 が必要です。</translation>
    </message>
    <message>
        <source>Input file is not a valid disk image.&lt;br&gt;File size %1 bytes is not a multiple of 512 bytes.</source>
        <translation>入力ファイルは有効なディスクイメージではありません。&lt;br&gt;ファイルサイズ %1 バイトが 512 バイトの倍数ではありません。</translation>
    </message>
    <message>
        <source>Image found in cache, skipping download</source>
        <translation>キャッシュにイメージがあるため、ダウンロードを省略します</translation>
    </message>
</context>
<context>
    <name>JobFollower</name>
    <message>
        <source>Downloading and writing image</source>
        <translation>イメージをダウンロードして書き込んでいます</translation>
    </message>
</context>
<context>
    <name>JobOptionsPage</name>
    <message>
        <source>Play sound when finished</source>
        <translation>完了時に音を鳴らす</translation>
    </message>
    <message>
        <source>Eject media when finished</source>
        <translation>完了時にメディアを取り出す</translation>
    </message>
    <message>
        <source>Serial Port </source>
        <translation>シリアルポート </translation>
    </message>
    <message>
        <source>Reload the serial ports</source>
        <translation>シリアルポートを再読み込み</translation>
    </message>
    <message>
        <source>Ethernet </source>
        <translation>イーサネット </translation>
    </message>
</context>
<context>
    <name>LanguageBar</name>
    <message>
        <source>Language: </source>
        <translation>言語: </translation>
    </message>
    <message>
        <source>Keyboard: </source>
        <translation>キーボード: </translation>
    </message>
</context>
<context>
    <name>LocalFileExtractThread</name>
    <message>
        <source>opening image file</source>
        <translation>イメージファイルを開いています</translation>
    </message>
    <message>
        <source>Error opening image file &apos;%1&apos;: %2</source>
        <translation>イメージファイルを開けませんでした &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>MsgPopup</name>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>NetworkBootImageSink</name>
    <message>
        <source>Error writing file to disk</source>
        <translation>ディスクへのファイル書き込みエラー</translation>
    </message>
</context>
<context>
    <name>OptionsPopup</name>
    <message>
        <source>OS Customization</source>
        <translation>OSのカスタマイズ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>OsDelegate</name>
    <message>
        <source>Website of %1</source>
        <translation>%1 のウェブサイト</translation>
    </message>
    <message>
        <source>Released: %1</source>
        <translation>リリース: %1</translation>
    </message>
    <message>
        <source>Cached on your computer</source>
        <translation>このコンピューターにキャッシュ済み</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>ローカルファイル</translation>
    </message>
    <message>
        <source>Online - %1 download</source>
        <translation>オンライン - %1 のダウンロード</translation>
    </message>
</context>
<context>
    <name>OsPopup</name>
    <message>
        <source>Operating System</source>
        <translation>オペレーティングシステム</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Go back to main menu</source>
        <translation>メインメニューに戻る</translation>
    </message>
</context>
<context>
    <name>PolkitAction</name>
    <message>
        <source>Serve a board&apos;s boot files over the network</source>
        <translation>ボードのブートファイルをネットワーク経由で提供する</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to configure the Ethernet port towards the board and to serve its boot files and image over DHCP and TFTP while the board is flashed</source>
        <translation>Q5 Orlith Imager は、ボードにつながる Ethernet ポートを設定し、ボードへの書き込み中にブートファイルとイメージを DHCP と TFTP で提供するために管理者権限を必要とします</translation>
    </message>
    <message>
        <source>Give users access to boards in USB flashing mode</source>
        <translation>USB 書き込みモードのボードへのアクセスをユーザーに許可する</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to install a udev rule (/etc/udev/rules.d/60-q5-orl-imager-dfu.rules) that lets you flash AM62x boards connected over USB</source>
        <translation>Q5 Orlith Imager は、USB で接続した AM62x ボードに書き込めるようにする udev ルール (/etc/udev/rules.d/60-q5-orl-imager-dfu.rules) をインストールするために管理者権限を必要とします</translation>
    </message>
</context>
<context>
    <name>ProgressDisplay</name>
    <message>
        <source>Starting DFU operation...</source>
        <translation>DFU 操作を開始しています...</translation>
    </message>
    <message>
        <source>Preparing to write...</source>
        <translation>書き込みの準備中...</translation>
    </message>
    <message>
        <source>Waiting for authentication to access USB device...</source>
        <translation>USB デバイスへのアクセス許可を待っています...</translation>
    </message>
    <message>
        <source>Downloading... %1%</source>
        <translation>ダウンロード中... %1%</translation>
    </message>
    <message>
        <source>Preparing image... %1%</source>
        <translation>イメージの準備中... %1%</translation>
    </message>
    <message>
        <source>Writing... %1%</source>
        <translation>書き込み中... %1%</translation>
    </message>
    <message>
        <source>Sending... %1%</source>
        <translation>送信中... %1%</translation>
    </message>
    <message>
        <source>Verifying... %1%</source>
        <translation>検証中... %1%</translation>
    </message>
    <message>
        <source>Preparing to write... (%1)</source>
        <translation>書き込みの準備中... (%1)</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>仕上げています...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>キャンセルしています...</translation>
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
        <translation>SSHを有効にする</translation>
    </message>
    <message>
        <source>Use password authentication</source>
        <translation>パスワード認証を使用</translation>
    </message>
    <message>
        <source>Allow public-key authentication only</source>
        <translation>公開鍵認証のみを許可</translation>
    </message>
    <message>
        <source>Set authorized_keys for &apos;%1&apos;:</source>
        <translation>「%1」のauthorized_keys:</translation>
    </message>
    <message>
        <source>SSH public key %1</source>
        <translation>SSH公開鍵 %1</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>鍵を削除</translation>
    </message>
    <message>
        <source>Delete Key %1</source>
        <translation>鍵 %1 を削除</translation>
    </message>
    <message>
        <source>Add SSH Key</source>
        <translation>SSH鍵を追加</translation>
    </message>
    <message>
        <source>RUN SSH-KEYGEN</source>
        <translation>SSH-KEYGENを実行</translation>
    </message>
    <message>
        <source>Enable VNC</source>
        <translation>VNCを有効にする</translation>
    </message>
    <message>
        <source>VNC Password is required!</source>
        <translation>VNCパスワードが必要です!</translation>
    </message>
    <message>
        <source>VNC Password:</source>
        <translation>VNCパスワード:</translation>
    </message>
    <message>
        <source>Gadgets</source>
        <translation>ガジェット</translation>
    </message>
    <message>
        <source>Enable Storage Gadget</source>
        <translation>ストレージガジェットを有効にする</translation>
    </message>
    <message>
        <source>Enable Ethernet Gadget</source>
        <translation>Ethernetガジェットを有効にする</translation>
    </message>
    <message>
        <source>Enable Serial Gadgets</source>
        <translation>シリアルガジェットを有効にする</translation>
    </message>
</context>
<context>
    <name>StoragePopup</name>
    <message>
        <source>Storage</source>
        <translation>ストレージ</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>DFUモード (eMMC)</translation>
    </message>
    <message>
        <source>Program the device via USB DFU (Device Firmware Update)</source>
        <translation>USB DFU (Device Firmware Update) でデバイスに書き込みます</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>ネットワークブート</translation>
    </message>
    <message>
        <source>Writes the image to the card&apos;s internal eMMC memory over the network</source>
        <translation>ネットワーク経由でボード内蔵の eMMC メモリにイメージを書き込みます</translation>
    </message>
    <message>
        <source>No storage devices found</source>
        <translation>ストレージデバイスが見つかりません</translation>
    </message>
    <message>
        <source>Exclude System Drives</source>
        <translation>システムドライブを除外</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Transfer cancelled</source>
        <translation>転送がキャンセルされました</translation>
    </message>
    <message>
        <source>Cannot find serial port!</source>
        <translation>シリアルポートが見つかりません!</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>ファイルを開けません: %1</translation>
    </message>
    <message>
        <source>Unable to open port: %1</source>
        <translation>ポートを開けません: %1</translation>
    </message>
    <message>
        <source>Status timeout</source>
        <translation>状態の応答がタイムアウトしました</translation>
    </message>
    <message>
        <source>Block %1 was refused %2 times</source>
        <translation>ブロック %1 が %2 回拒否されました</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>タイムアウト</translation>
    </message>
    <message>
        <source>Incorrect start of XMODEM transmission (0x%1)</source>
        <translation>XMODEM 送信の開始が正しくありません (0x%1)</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>ファイルを読み込めません: %1</translation>
    </message>
</context>
<context>
    <name>WriteInPlaceThread</name>
    <message>
        <source>Process cancelled by user. Please power cycle the board before retrying!</source>
        <translation>ユーザーにより処理がキャンセルされました。再試行する前にボードの電源を入れ直してください。</translation>
    </message>
    <message>
        <source>Uniflash not supported for this board. This error indicates corrupted json configuration!</source>
        <translation>このボードは Uniflash に対応していません。このエラーは JSON 設定の破損を示しています。</translation>
    </message>
    <message>
        <source>Failed downloading boot files!</source>
        <translation>ブートファイルのダウンロードに失敗しました。</translation>
    </message>
    <message>
        <source>Downloading boot files</source>
        <translation>ブートファイルをダウンロードしています</translation>
    </message>
    <message>
        <source>Timeout while downloading boot files!</source>
        <translation>ブートファイルのダウンロード中にタイムアウトしました。</translation>
    </message>
    <message>
        <source>Error comm start with netfeeder server</source>
        <translation>netfeeder サーバーとの通信を開始できませんでした</translation>
    </message>
    <message>
        <source>Netfeeder binary not found. Probably package corrupted!</source>
        <translation>netfeeder の実行ファイルが見つかりません。パッケージが破損している可能性があります。</translation>
    </message>
    <message>
        <source>Downloading image</source>
        <translation>イメージをダウンロードしています</translation>
    </message>
    <message>
        <source>Download extract failed!</source>
        <translation>ダウンロードと展開に失敗しました。</translation>
    </message>
    <message>
        <source>The board is awaiting to boot</source>
        <translation>ボードは起動を待っています</translation>
    </message>
    <message>
        <source>Error connecting Netfeeder server</source>
        <translation>netfeeder サーバーに接続できませんでした</translation>
    </message>
    <message>
        <source>Error starting communication with board</source>
        <translation>ボードとの通信を開始できませんでした</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>タイムアウト</translation>
    </message>
    <message>
        <source>Error sending file with XMODEM: </source>
        <translation>XMODEM でのファイル送信エラー: </translation>
    </message>
    <message>
        <source>TFTP server failed to send image file!</source>
        <translation>TFTP サーバーがイメージファイルを送信できませんでした。</translation>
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
        <translation>ボード</translation>
    </message>
    <message>
        <source>CHOOSE DEVICE</source>
        <translation>ボードを選ぶ</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>オペレーティングシステム</translation>
    </message>
    <message>
        <source>CHOOSE OS</source>
        <translation>OSを選ぶ</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>ストレージ</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>DFUモード (eMMC)</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>ネットワークブート</translation>
    </message>
    <message>
        <source>CHOOSE STORAGE</source>
        <translation>ストレージを選ぶ</translation>
    </message>
    <message>
        <source>Using custom repository: %1</source>
        <translation>カスタムリポジトリ: %1</translation>
    </message>
    <message>
        <source>Network not ready yet</source>
        <translation>ネットワークの準備ができていません</translation>
    </message>
    <message>
        <source>Keyboard navigation: &lt;tab&gt; navigate to next button &lt;space&gt; press button/select item &lt;arrow up/down&gt; go up/down in lists</source>
        <translation>キーボード操作: &lt;tab&gt; 次のボタンへ &lt;space&gt; ボタンを押す/項目を選ぶ &lt;上下矢印&gt; リスト内を上下に移動</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>終了してもよろしいですか?</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager is still busy.&lt;br&gt;Are you sure you want to quit?</source>
        <translation>Q5 Orlith Imager はまだ処理中です。&lt;br&gt;終了してもよろしいですか?</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>アップデートがあります</translation>
    </message>
    <message>
        <source>There is a newer version of Imager available.&lt;br&gt;Would you like to visit the website to download it?</source>
        <translation>新しいバージョンの Imager があります。&lt;br&gt;ダウンロードのためにウェブサイトを開きますか?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Connect an USB stick containing images first.&lt;br&gt;The images must be located in the root folder of the USB stick.</source>
        <translation>先にイメージの入った USB メモリを接続してください。&lt;br&gt;イメージは USB メモリのルートフォルダーに置く必要があります。</translation>
    </message>
    <message>
        <source>Boot Mode Switch</source>
        <translation>ブートモードスイッチ</translation>
    </message>
    <message>
        <source>Configure the boot mode switches for DFU Boot as shown in the image.</source>
        <translation>図のようにブートモードスイッチを DFU ブートに設定してください。</translation>
    </message>
    <message>
        <source>SD card is write protected.&lt;br&gt;Push the lock switch on the left side of the card upwards, and try again.</source>
        <translation>SD カードは書き込み禁止です。&lt;br&gt;カード左側のロックスイッチを上に動かしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Image will be sent to device via DFU.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>イメージを DFU でデバイスに送信します。&lt;br&gt;続行してもよろしいですか?</translation>
    </message>
    <message>
        <source>All existing data on &apos;%1&apos; will be erased.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>&apos;%1&apos; のデータはすべて消去されます。&lt;br&gt;続行してもよろしいですか?</translation>
    </message>
    <message>
        <source>No storage device selected.&lt;br&gt;Please choose a storage device and try again.</source>
        <translation>ストレージデバイスが選択されていません。&lt;br&gt;ストレージデバイスを選んでもう一度お試しください。</translation>
    </message>
    <message>
        <source>Write Successful</source>
        <translation>書き込み完了</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been erased&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; を消去しました&lt;br&gt;&lt;br&gt;SD カードをリーダーから取り外せます</translation>
    </message>
    <message>
        <source>DFU programming completed successfully!&lt;br&gt;&lt;br&gt;After powering off the card, set the boot mode switches to eMMC Boot as shown in the image. Upon restoring power, the system will boot automatically.</source>
        <translation>DFU での書き込みが完了しました!&lt;br&gt;&lt;br&gt;ボードの電源を切ってから、図のようにブートモードスイッチを eMMC ブートに設定してください。電源を入れ直すと、システムが自動で起動します。</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;The process is complete. You can connect to the board via the serial port.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; を &lt;b&gt;%2&lt;/b&gt; に書き込みました&lt;br&gt;&lt;br&gt;処理が完了しました。シリアルポート経由でボードに接続できます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader. With the board powered off, insert the SD card and set the boot mode switches to SD Boot as shown in the image. Upon restoring power, the system will boot from the SD card.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; を &lt;b&gt;%2&lt;/b&gt; に書き込みました&lt;br&gt;&lt;br&gt;SD カードをリーダーから取り外せます。ボードの電源を切った状態で SD カードを挿し、図のようにブートモードスイッチを SD ブートに設定してください。電源を入れ直すと、SD カードからシステムが起動します。</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; を &lt;b&gt;%2&lt;/b&gt; に書き込みました&lt;br&gt;&lt;br&gt;SD カードをリーダーから取り外せます</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Format card as FAT32</source>
        <translation>カードを FAT32 でフォーマット</translation>
    </message>
    <message>
        <source>Use custom</source>
        <translation>カスタムイメージ</translation>
    </message>
    <message>
        <source>Select a custom .img from your computer</source>
        <translation>コンピューターから .img ファイルを選びます</translation>
    </message>
    <message>
        <source>q5-orl-imager: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); use --cli to write an image from the command line</source>
        <translation>q5-orl-imager: ウィンドウを開くディスプレイがありません (DISPLAY も WAYLAND_DISPLAY も設定されていません)。コマンドラインからイメージを書き込むには --cli を使用してください</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>（推奨）</translation>
    </message>
</context>
</TS>
