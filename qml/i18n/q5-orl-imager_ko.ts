<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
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
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>ImageWriter</name>
    <message>
        <source>Flashing a board to %1 is not available in this version.</source>
        <translation>이 버전에서는 %1(으)로 보드에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Storage capacity is not large enough.&lt;br&gt;Needs to be at least %1 GB.</source>
        <translation>저장 공간이 부족합니다.&lt;br&gt;최소 %1 GB가 필요합니다.</translation>
    </message>
    <message>
        <source>Input file is not a valid disk image.&lt;br&gt;File size %1 bytes is not a multiple of 512 bytes.</source>
        <translation>입력 파일이 올바른 디스크 이미지가 아닙니다.&lt;br&gt;파일 크기 %1바이트가 512바이트의 배수가 아닙니다.</translation>
    </message>
    <message>
        <source>Image found in cache, skipping download</source>
        <translation>캐시에서 이미지를 찾아 다운로드를 건너뜁니다</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>이미지 선택</translation>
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
        <translation>시간 동기화 오류입니다. 3초 후에 다시 시도합니다</translation>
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
        <translation>아니요</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>예</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>종료</translation>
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
        <translation>취소하는 중...</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>마무리하는 중...</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager</source>
        <translation>Q5 Orlith Imager</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>보드</translation>
    </message>
    <message>
        <source>CHOOSE DEVICE</source>
        <translation>보드 선택</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>운영 체제</translation>
    </message>
    <message>
        <source>CHOOSE OS</source>
        <translation>OS 선택</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>저장 장치</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>DFU 모드 (eMMC)</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>네트워크 부팅</translation>
    </message>
    <message>
        <source>CHOOSE STORAGE</source>
        <translation>저장 장치 선택</translation>
    </message>
    <message>
        <source>CANCEL WRITE</source>
        <translation>쓰기 취소</translation>
    </message>
    <message>
        <source>CANCEL VERIFY</source>
        <translation>검증 취소</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Using custom repository: %1</source>
        <translation>사용자 저장소: %1</translation>
    </message>
    <message>
        <source>Network not ready yet</source>
        <translation>네트워크가 아직 준비되지 않았습니다</translation>
    </message>
    <message>
        <source>Keyboard navigation: &lt;tab&gt; navigate to next button &lt;space&gt; press button/select item &lt;arrow up/down&gt; go up/down in lists</source>
        <translation>키보드 조작: &lt;tab&gt; 다음 버튼 &lt;스페이스&gt; 버튼 누르기/항목 선택 &lt;위/아래 화살표&gt; 목록에서 위/아래로 이동</translation>
    </message>
    <message>
        <source>Language: </source>
        <translation>언어: </translation>
    </message>
    <message>
        <source>Keyboard: </source>
        <translation>키보드: </translation>
    </message>
    <message>
        <source>Website of %1</source>
        <translation>%1 웹사이트</translation>
    </message>
    <message>
        <source>Released: %1</source>
        <translation>출시: %1</translation>
    </message>
    <message>
        <source>Program the device via USB DFU (Device Firmware Update)</source>
        <translation>USB DFU(Device Firmware Update)로 장치를 프로그래밍합니다</translation>
    </message>
    <message>
        <source>Writes the image to the card&apos;s internal eMMC memory over the network</source>
        <translation>네트워크를 통해 보드 내장 eMMC 메모리에 이미지를 씁니다</translation>
    </message>
    <message>
        <source>No storage devices found</source>
        <translation>저장 장치를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Exclude System Drives</source>
        <translation>시스템 드라이브 제외</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>정말 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager is still busy.&lt;br&gt;Are you sure you want to quit?</source>
        <translation>Q5 Orlith Imager가 아직 작업 중입니다.&lt;br&gt;정말 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>업데이트 있음</translation>
    </message>
    <message>
        <source>There is a newer version of Imager available.&lt;br&gt;Would you like to visit the website to download it?</source>
        <translation>새 버전의 Imager가 있습니다.&lt;br&gt;다운로드하러 웹사이트를 여시겠습니까?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Go back to main menu</source>
        <translation>주 메뉴로 돌아가기</translation>
    </message>
    <message>
        <source>Cached on your computer</source>
        <translation>이 컴퓨터에 캐시됨</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>로컬 파일</translation>
    </message>
    <message>
        <source>Online - %1 GB download</source>
        <translation>온라인 - %1 GB 다운로드</translation>
    </message>
    <message>
        <source>Connect an USB stick containing images first.&lt;br&gt;The images must be located in the root folder of the USB stick.</source>
        <translation>먼저 이미지가 든 USB 메모리를 연결하세요.&lt;br&gt;이미지는 USB 메모리의 최상위 폴더에 있어야 합니다.</translation>
    </message>
    <message>
        <source>Mounted as %1</source>
        <translation>마운트 위치: %1</translation>
    </message>
    <message>
        <source>[WRITE PROTECTED]</source>
        <translation>[쓰기 방지]</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Boot Mode Switch</source>
        <translation>부팅 모드 스위치</translation>
    </message>
    <message>
        <source>Configure the boot mode switches for DFU Boot as shown in the image.</source>
        <translation>그림처럼 부팅 모드 스위치를 DFU 부팅으로 설정하세요.</translation>
    </message>
    <message>
        <source>SD card is write protected.&lt;br&gt;Push the lock switch on the left side of the card upwards, and try again.</source>
        <translation>SD 카드가 쓰기 방지되어 있습니다.&lt;br&gt;카드 왼쪽의 잠금 스위치를 위로 올린 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Image will be sent to device via DFU.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>이미지를 DFU로 장치에 보냅니다.&lt;br&gt;계속하시겠습니까?</translation>
    </message>
    <message>
        <source>All existing data on &apos;%1&apos; will be erased.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>&apos;%1&apos;의 모든 데이터가 지워집니다.&lt;br&gt;계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Starting DFU operation...</source>
        <translation>DFU 작업을 시작하는 중...</translation>
    </message>
    <message>
        <source>No storage device selected.&lt;br&gt;Please choose a storage device and try again.</source>
        <translation>저장 장치를 선택하지 않았습니다.&lt;br&gt;저장 장치를 선택한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Preparing to write...</source>
        <translation>쓰기 준비 중...</translation>
    </message>
    <message>
        <source>Downloading... %1%</source>
        <translation>다운로드 중... %1%</translation>
    </message>
    <message>
        <source>Preparing image... %1%</source>
        <translation>이미지 준비 중... %1%</translation>
    </message>
    <message>
        <source>Writing... %1%</source>
        <translation>쓰는 중... %1%</translation>
    </message>
    <message>
        <source>Sending... %1%</source>
        <translation>보내는 중... %1%</translation>
    </message>
    <message>
        <source>Verifying... %1%</source>
        <translation>검증 중... %1%</translation>
    </message>
    <message>
        <source>Preparing to write... (%1)</source>
        <translation>쓰기 준비 중... (%1)</translation>
    </message>
    <message>
        <source>Waiting for authentication to access USB device...</source>
        <translation>USB 장치 접근 권한을 기다리는 중...</translation>
    </message>
    <message>
        <source>Write Successful</source>
        <translation>쓰기 완료</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been erased&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;을(를) 지웠습니다&lt;br&gt;&lt;br&gt;이제 리더에서 SD 카드를 빼도 됩니다</translation>
    </message>
    <message>
        <source>DFU programming completed successfully!&lt;br&gt;&lt;br&gt;After powering off the card, set the boot mode switches to eMMC Boot as shown in the image. Upon restoring power, the system will boot automatically.</source>
        <translation>DFU 프로그래밍을 마쳤습니다!&lt;br&gt;&lt;br&gt;보드 전원을 끈 뒤 그림처럼 부팅 모드 스위치를 eMMC 부팅으로 설정하세요. 전원을 다시 넣으면 시스템이 자동으로 부팅됩니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;The process is complete. You can connect to the board via the serial port.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;을(를) &lt;b&gt;%2&lt;/b&gt;에 썼습니다&lt;br&gt;&lt;br&gt;작업을 마쳤습니다. 시리얼 포트로 보드에 연결할 수 있습니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader. With the board powered off, insert the SD card and set the boot mode switches to SD Boot as shown in the image. Upon restoring power, the system will boot from the SD card.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;을(를) &lt;b&gt;%2&lt;/b&gt;에 썼습니다&lt;br&gt;&lt;br&gt;이제 리더에서 SD 카드를 빼도 됩니다. 보드 전원을 끈 상태에서 SD 카드를 넣고 그림처럼 부팅 모드 스위치를 SD 부팅으로 설정하세요. 전원을 다시 넣으면 SD 카드로 시스템이 부팅됩니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;을(를) &lt;b&gt;%2&lt;/b&gt;에 썼습니다&lt;br&gt;&lt;br&gt;이제 리더에서 SD 카드를 빼도 됩니다</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Format card as FAT32</source>
        <translation>카드를 FAT32로 포맷</translation>
    </message>
    <message>
        <source>Use custom</source>
        <translation>사용자 이미지</translation>
    </message>
    <message>
        <source>Select a custom .img from your computer</source>
        <translation>컴퓨터에서 .img 파일을 선택합니다</translation>
    </message>
    <message>
        <source>q5-orl-imager: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); use --cli to write an image from the command line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
