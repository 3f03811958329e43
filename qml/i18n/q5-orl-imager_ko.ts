<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>BoardEnvironment</name>
    <message>
        <source>IP: %1</source>
        <translation>IP: %1</translation>
    </message>
    <message>
        <source>Error synchronizing time. Trying again in 3 seconds</source>
        <translation>시간 동기화 오류입니다. 3초 후에 다시 시도합니다</translation>
    </message>
    <message>
        <source>STP is enabled on your Ethernet switch. Getting IP will take long time.</source>
        <translation>이더넷 스위치에 STP가 켜져 있습니다. IP를 받는 데 오래 걸립니다.</translation>
    </message>
</context>
<context>
    <name>BoardPopup</name>
    <message>
        <source>Board</source>
        <translation>보드</translation>
    </message>
</context>
<context>
    <name>DfuThread</name>
    <message>
        <source>Cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>Initializing DFU...</source>
        <translation>DFU 초기화 중...</translation>
    </message>
    <message>
        <source>DFU mode requires an image URL</source>
        <translation>DFU 모드에는 이미지 URL이 필요합니다</translation>
    </message>
    <message>
        <source>Sending image to device (this may take several minutes)...</source>
        <translation>장치로 이미지를 보내는 중 (몇 분 걸릴 수 있음)...</translation>
    </message>
    <message>
        <source>Reading image from cache/local file (no download needed)...</source>
        <translation>캐시/로컬 파일에서 이미지를 읽는 중 (다운로드 필요 없음)...</translation>
    </message>
    <message>
        <source>DFU transfer failed at the end of the image: %1</source>
        <translation>이미지 끝에서 DFU 전송에 실패했습니다: %1</translation>
    </message>
    <message>
        <source>Downloading image...</source>
        <translation>이미지 다운로드 중...</translation>
    </message>
    <message>
        <source>Image not found: %1</source>
        <translation>이미지를 찾을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Fetching bootloader files...</source>
        <translation>부트로더 파일을 가져오는 중...</translation>
    </message>
    <message>
        <source>Sending bootloader files...</source>
        <translation>부트로더 파일을 보내는 중...</translation>
    </message>
    <message>
        <source>Waiting for device to enter DFU mode...</source>
        <translation>장치가 DFU 모드로 들어가기를 기다리는 중...</translation>
    </message>
    <message>
        <source>Sending %1...</source>
        <translation>%1 보내는 중...</translation>
    </message>
    <message>
        <source>%1 sent</source>
        <translation>%1 전송 완료</translation>
    </message>
    <message>
        <source>Waiting for device to reconnect...</source>
        <translation>장치가 다시 연결되기를 기다리는 중...</translation>
    </message>
    <message>
        <source>DFU transfer failed (%1), retrying...</source>
        <translation>DFU 전송 실패 (%1), 다시 시도하는 중...</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>%1을(를) 보내는 중 DFU 전송에 실패했습니다: %2&lt;br&gt;&lt;br&gt;보드 전원을 끄고 부트 스위치를 다시 DFU 모드로 맞춘 다음 전원을 켜고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;%3</source>
        <translation>%1을(를) 보내는 중 DFU 전송에 실패했습니다: %2&lt;br&gt;&lt;br&gt;%3</translation>
    </message>
    <message>
        <source>Device is writing to eMMC (do not power off)...</source>
        <translation>장치가 eMMC에 쓰는 중 (전원을 끄지 마십시오)...</translation>
    </message>
    <message>
        <source>The image was written, but the board did not leave USB mass storage mode after it was ejected, so the boot binaries may not have been updated.&lt;br&gt;Power off the board, set the boot switches to DFU mode again and retry.</source>
        <translation>이미지는 기록되었지만 꺼낸 후 보드가 USB 대용량 저장 장치 모드를 빠져나오지 않아 부트 바이너리가 업데이트되지 않았을 수 있습니다.&lt;br&gt;보드 전원을 끄고 부트 스위치를 다시 DFU 모드로 맞춘 다음 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The device is still writing to eMMC %1 minutes after the transfer finished.&lt;br&gt;Do NOT power off the board yet: check the serial console and wait until write activity stops.</source>
        <translation>전송이 끝난 지 %1분이 지났지만 장치가 아직 eMMC에 쓰고 있습니다.&lt;br&gt;아직 보드 전원을 끄지 마십시오. 시리얼 콘솔을 확인하고 쓰기가 멈출 때까지 기다리십시오.</translation>
    </message>
    <message>
        <source>Image written to eMMC successfully! Power off the board and switch the boot mode to eMMC.</source>
        <translation>이미지를 eMMC에 기록했습니다! 보드 전원을 끄고 부트 모드를 eMMC로 바꾸십시오.</translation>
    </message>
    <message>
        <source>Sending image: %1 / %2 MB (%3%)</source>
        <translation>이미지 보내는 중: %1 / %2 MB (%3%)</translation>
    </message>
    <message>
        <source>Failed to create temp file for %1</source>
        <translation>%1의 임시 파일을 만들지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to download bootloader file: %1</source>
        <translation>부트로더 파일을 다운로드하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Fetching bootloader list...</source>
        <translation>부트로더 목록을 가져오는 중...</translation>
    </message>
    <message>
        <source>Failed to fetch bootloader list and no fallback hashes available. Check your network connection and try again.</source>
        <translation>부트로더 목록을 가져오지 못했고 대체 해시도 없습니다. 네트워크 연결을 확인하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Failed to create temporary file for DFU image</source>
        <translation>DFU 이미지용 임시 파일을 만들지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to open temporary file for DFU image</source>
        <translation>DFU 이미지의 임시 파일을 열지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to initialise USB: %1</source>
        <translation>USB를 초기화하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Failed to start the DFU transfer: %1</source>
        <translation>DFU 전송을 시작하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>%4번 시도했지만 DFU 장치를 찾지 못했습니다 (VID:0x%1 PID:0x%2 alt:%3)</translation>
    </message>
    <message>
        <source>Cannot customize this image: no partition table found at its start.</source>
        <translation>이 이미지는 사용자 지정할 수 없습니다: 시작 부분에 파티션 테이블이 없습니다.</translation>
    </message>
    <message>
        <source>Cannot customize this image: its first partition ends at %1 MB, beyond the %2 MB that can be held back for customization.</source>
        <translation>이 이미지는 사용자 지정할 수 없습니다: 첫 파티션이 %1 MB에서 끝나 사용자 지정용으로 보류할 수 있는 %2 MB를 넘습니다.</translation>
    </message>
    <message>
        <source>Failed to create temporary file for customizing the image: %1</source>
        <translation>이미지 사용자 지정용 임시 파일을 만들지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Failed to open temporary file for customizing the image: %1</source>
        <translation>이미지 사용자 지정용 임시 파일을 열지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Error writing temporary file for customizing the image: %1</source>
        <translation>이미지 사용자 지정용 임시 파일 쓰기 오류: %1</translation>
    </message>
    <message>
        <source>Failed to read back the customized image: %1</source>
        <translation>사용자 지정한 이미지를 다시 읽지 못했습니다: %1</translation>
    </message>
    <message>
        <source>DFU transfer failed: %1</source>
        <translation>DFU 전송 실패: %1</translation>
    </message>
    <message>
        <source>Download corrupt. Hash does not match.&lt;br&gt;The data already sent to the board is incomplete: write the image again before booting it.</source>
        <translation>다운로드가 손상되었습니다. 해시가 일치하지 않습니다.&lt;br&gt;보드에 이미 보낸 데이터가 불완전합니다. 부팅하기 전에 이미지를 다시 쓰십시오.</translation>
    </message>
    <message>
        <source>Customizing image...</source>
        <translation>이미지 사용자 지정 중...</translation>
    </message>
    <message>
        <source>Failed to reopen image for customization: %1</source>
        <translation>사용자 지정을 위해 이미지를 다시 열지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Switching the board to USB mass storage mode...</source>
        <translation>보드를 USB 대용량 저장 장치 모드로 전환하는 중...</translation>
    </message>
    <message>
        <source>The board switched to USB mass storage mode, but no disk appeared within %1 seconds.&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>보드가 USB 대용량 저장 장치 모드로 전환했지만 %1초 안에 디스크가 나타나지 않았습니다.&lt;br&gt;&lt;br&gt;보드 전원을 끄고 부트 스위치를 다시 DFU 모드로 맞춘 다음 전원을 켜고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Writing image to the board over USB mass storage...</source>
        <translation>USB 대용량 저장 장치로 보드에 이미지를 쓰는 중...</translation>
    </message>
</context>
<context>
    <name>DfuWorkDirectory</name>
    <message>
        <source>could not be created</source>
        <translation>만들 수 없음</translation>
    </message>
    <message>
        <source>is not writable</source>
        <translation>쓰기 불가</translation>
    </message>
    <message>
        <source>is RAM-backed</source>
        <translation>RAM 기반임</translation>
    </message>
    <message>
        <source>Could not find a usable temporary directory to extract the image.&lt;br&gt;Tried: %1&lt;br&gt;This is a permissions problem, not a disk space problem.</source>
        <translation>이미지를 풀 수 있는 임시 디렉터리를 찾지 못했습니다.&lt;br&gt;시도한 위치: %1&lt;br&gt;디스크 공간이 아니라 권한 문제입니다.</translation>
    </message>
    <message>
        <source>Not enough disk space to customize the image.&lt;br&gt;About %1 MB of free space is needed, but only %2 MB is available.&lt;br&gt;Free up disk space, or write the image without customization.</source>
        <translation>이미지를 사용자 지정할 디스크 공간이 부족합니다.&lt;br&gt;약 %1 MB가 필요하지만 %2 MB만 사용할 수 있습니다.&lt;br&gt;디스크 공간을 확보하거나 사용자 지정 없이 이미지를 쓰십시오.</translation>
    </message>
</context>
<context>
    <name>DfuWrapper</name>
    <message>
        <source>Failed to initialize libusb: %1</source>
        <translation>libusb를 초기화하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>DFU not initialized</source>
        <translation>DFU가 초기화되지 않았습니다</translation>
    </message>
    <message>
        <source>Device search cancelled by user</source>
        <translation>사용자가 장치 검색을 취소했습니다</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>%4번 시도했지만 DFU 장치를 찾지 못했습니다 (VID:0x%1 PID:0x%2 alt:%3)</translation>
    </message>
    <message>
        <source>Failed to open DFU device: %1</source>
        <translation>DFU 장치를 열지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Found DFU device: %1:%2 alt:%3</source>
        <translation>DFU 장치 발견: %1:%2 alt:%3</translation>
    </message>
    <message>
        <source>No DFU device</source>
        <translation>DFU 장치 없음</translation>
    </message>
    <message>
        <source>Cannot claim interface: %1</source>
        <translation>인터페이스를 점유할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Cannot set alternate interface: %1</source>
        <translation>대체 인터페이스를 설정할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Error getting DFU status: %1</source>
        <translation>DFU 상태를 가져오는 중 오류: %1</translation>
    </message>
    <message>
        <source>Failed to load file: %1</source>
        <translation>파일을 불러오지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>%1 다운로드 중...</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>다운로드 실패: %1</translation>
    </message>
    <message>
        <source>Image size is not known, cannot transfer</source>
        <translation>이미지 크기를 알 수 없어 전송할 수 없습니다</translation>
    </message>
    <message>
        <source>Streaming %1 MB to device (this may take several minutes)...</source>
        <translation>장치로 %1 MB 전송 중 (몇 분 걸릴 수 있음)...</translation>
    </message>
    <message>
        <source>Transfer has not been started</source>
        <translation>전송이 시작되지 않았습니다</translation>
    </message>
    <message>
        <source>Transfer overran the declared image size of %1 bytes</source>
        <translation>전송이 선언된 이미지 크기 %1바이트를 넘었습니다</translation>
    </message>
    <message>
        <source>Failed to open file: %1</source>
        <translation>파일을 열지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Image file is empty, cannot transfer</source>
        <translation>이미지 파일이 비어 있어 전송할 수 없습니다</translation>
    </message>
    <message>
        <source>File read error during streaming</source>
        <translation>전송 중 파일 읽기 오류</translation>
    </message>
    <message>
        <source>Transfer cancelled by user</source>
        <translation>사용자가 전송을 취소했습니다</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>다운로드 오류: %1</translation>
    </message>
    <message>
        <source>DFU device error: state=%1 status=%2</source>
        <translation>DFU 장치 오류: 상태=%1 status=%2</translation>
    </message>
    <message>
        <source>Device had a stale DFU session, restarting transfer from the beginning...</source>
        <translation>장치에 오래된 DFU 세션이 남아 있어 처음부터 전송을 다시 시작하는 중...</translation>
    </message>
    <message>
        <source>Transferred %1 / %2 MB...</source>
        <translation>%1 / %2 MB 전송됨...</translation>
    </message>
    <message>
        <source>Status poll error: %1</source>
        <translation>상태 조회 오류: %1</translation>
    </message>
    <message>
        <source>Device disconnected unexpectedly during manifest phase</source>
        <translation>매니페스트 단계에서 장치 연결이 예기치 않게 끊겼습니다</translation>
    </message>
    <message>
        <source>DFU error in manifest phase: status=%1</source>
        <translation>매니페스트 단계의 DFU 오류: status=%1</translation>
    </message>
    <message>
        <source>Device stayed in state %1 for more than %2 seconds</source>
        <translation>장치가 %2초 넘게 상태 %1에 머물렀습니다</translation>
    </message>
    <message>
        <source>Transfer incomplete: sent %1 of %2 bytes</source>
        <translation>전송 불완전: %2바이트 중 %1바이트 보냄</translation>
    </message>
    <message>
        <source>Waiting for device to complete writing...</source>
        <translation>장치가 쓰기를 마치기를 기다리는 중...</translation>
    </message>
    <message>
        <source>Triggering eMMC boot partition write...</source>
        <translation>eMMC 부트 파티션 쓰기를 시작하는 중...</translation>
    </message>
    <message>
        <source>File is empty, nothing to send: %1</source>
        <translation>파일이 비어 있어 보낼 내용이 없습니다: %1</translation>
    </message>
    <message>
        <source>More than one DFU device offers %1 (at USB %2 and %3); connect only the board to flash</source>
        <translation>둘 이상의 DFU 장치가 %1을(를) 제공합니다 (USB %2 및 %3). 플래시할 보드만 연결하십시오</translation>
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
        <translation>압축 파일 풀기 오류: %1</translation>
    </message>
    <message>
        <source>Error mounting FAT32 partition</source>
        <translation>FAT32 파티션 마운트 오류</translation>
    </message>
    <message>
        <source>Operating system did not mount FAT32 partition</source>
        <translation>운영 체제가 FAT32 파티션을 마운트하지 않았습니다</translation>
    </message>
    <message>
        <source>Error changing to directory &apos;%1&apos;</source>
        <translation>&apos;%1&apos; 디렉터리로 이동하는 중 오류</translation>
    </message>
    <message>
        <source>Not enough space in the temporary directory for the 7-Zip archive</source>
        <translation>임시 디렉터리에 7-Zip 압축 파일을 둘 공간이 부족합니다</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Download corrupt. Hash does not match</source>
        <translation>다운로드가 손상되었습니다. 해시가 일치하지 않습니다</translation>
    </message>
    <message>
        <source>Error downloading: %1</source>
        <translation>다운로드 오류: %1</translation>
    </message>
    <message>
        <source>starting download</source>
        <translation>다운로드 시작 중</translation>
    </message>
    <message>
        <source>unmounting drive</source>
        <translation>드라이브 마운트 해제 중</translation>
    </message>
    <message>
        <source>opening drive</source>
        <translation>드라이브 여는 중</translation>
    </message>
    <message>
        <source>Cannot open storage device &apos;%1&apos;.</source>
        <translation>저장 장치 &apos;%1&apos;을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>discarding existing data on drive</source>
        <translation>드라이브의 기존 데이터 폐기 중</translation>
    </message>
    <message>
        <source>zeroing out first and last MB of drive</source>
        <translation>드라이브의 처음과 마지막 MB를 0으로 채우는 중</translation>
    </message>
    <message>
        <source>Write error while zero&apos;ing out MBR</source>
        <translation>MBR을 0으로 채우는 중 쓰기 오류</translation>
    </message>
    <message>
        <source>Write error while trying to zero out last part of card.&lt;br&gt;Card could be advertising wrong capacity (possible counterfeit).</source>
        <translation>카드의 마지막 부분을 0으로 채우는 중 쓰기 오류가 발생했습니다.&lt;br&gt;카드가 잘못된 용량을 알리고 있을 수 있습니다 (위조품일 가능성).</translation>
    </message>
    <message>
        <source>Error writing file to disk</source>
        <translation>디스크에 파일을 쓰는 중 오류</translation>
    </message>
    <message>
        <source>Error writing to storage (while flushing)</source>
        <translation>저장 장치에 쓰는 중 오류 (버퍼 비우는 중)</translation>
    </message>
    <message>
        <source>Error writing to storage (while fsync)</source>
        <translation>저장 장치에 쓰는 중 오류 (fsync 중)</translation>
    </message>
    <message>
        <source>Error writing first block (partition table)</source>
        <translation>첫 블록(파티션 테이블)을 쓰는 중 오류</translation>
    </message>
    <message>
        <source>Customizing image</source>
        <translation>이미지 사용자 지정 중</translation>
    </message>
    <message>
        <source>Error reading from storage.&lt;br&gt;SD card may be broken.</source>
        <translation>저장 장치에서 읽는 중 오류.&lt;br&gt;SD 카드가 고장 났을 수 있습니다.</translation>
    </message>
    <message>
        <source>Verifying write failed. Contents of SD card is different from what was written to it.</source>
        <translation>쓰기 검증에 실패했습니다. SD 카드의 내용이 기록한 내용과 다릅니다.</translation>
    </message>
    <message>
        <source>The storage device &apos;%1&apos; is still in use: a file system on it is mounted or another program has it open. Close what uses it and try again.</source>
        <translation>저장 장치 &apos;%1&apos;을(를) 아직 사용 중입니다. 파일 시스템이 마운트되어 있거나 다른 프로그램이 열고 있습니다. 사용 중인 것을 닫고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Not enough memory to customize the image</source>
        <translation>이미지를 사용자 지정할 메모리가 부족합니다</translation>
    </message>
    <message>
        <source>Customizing the image failed</source>
        <translation>이미지 사용자 지정에 실패했습니다</translation>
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
</context>
<context>
    <name>DriveFormatThread</name>
    <message>
        <source>Error formatting (through udisks2)</source>
        <translation>포맷 오류 (udisks2 사용)</translation>
    </message>
    <message>
        <source>Partitioning did not create expected FAT partition %1</source>
        <translation>파티션 작업이 예상한 FAT 파티션 %1을(를) 만들지 않았습니다</translation>
    </message>
    <message>
        <source>Error starting sfdisk</source>
        <translation>sfdisk 시작 오류</translation>
    </message>
    <message>
        <source>Error partitioning: %1</source>
        <translation>파티션 작업 오류: %1</translation>
    </message>
    <message>
        <source>Error starting mkfs.fat</source>
        <translation>mkfs.fat 시작 오류</translation>
    </message>
    <message>
        <source>Error running mkfs.fat: %1</source>
        <translation>mkfs.fat 실행 오류: %1</translation>
    </message>
</context>
<context>
    <name>Drivelist</name>
    <message>
        <source>Internal SD card reader</source>
        <translation>내장 SD 카드 리더</translation>
    </message>
</context>
<context>
    <name>GeneralOptionsPage</name>
    <message>
        <source>Set hostname:</source>
        <translation>호스트 이름 설정:</translation>
    </message>
    <message>
        <source>Set username and password</source>
        <translation>사용자 이름 및 암호 설정</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password is required!</source>
        <translation>암호가 필요합니다!</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>암호:</translation>
    </message>
    <message>
        <source>Configure wireless LAN</source>
        <translation>무선 LAN 구성</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Wireless LAN password</source>
        <translation>무선 LAN 암호</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>암호 표시</translation>
    </message>
    <message>
        <source>Hidden SSID</source>
        <translation>숨겨진 SSID</translation>
    </message>
    <message>
        <source>Wireless LAN country:</source>
        <translation>무선 LAN 국가:</translation>
    </message>
    <message>
        <source>Set locale settings</source>
        <translation>로캘 설정</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>표준 시간대:</translation>
    </message>
    <message>
        <source>Keyboard layout:</source>
        <translation>키보드 레이아웃:</translation>
    </message>
    <message>
        <source>Set Disk Encryption (Cryptsetup)</source>
        <translation>디스크 암호화 설정 (Cryptsetup)</translation>
    </message>
    <message>
        <source>Disk Password:</source>
        <translation>디스크 암호:</translation>
    </message>
    <message>
        <source>Write sdcard&apos;s image to eMMC on first boot</source>
        <translation>첫 부팅 시 SD 카드 이미지를 eMMC에 쓰기</translation>
    </message>
    <message>
        <source>The SSID must be 1 to 32 bytes long, without line breaks or other control characters.</source>
        <translation>SSID는 1~32바이트여야 하며 줄 바꿈이나 기타 제어 문자를 포함할 수 없습니다.</translation>
    </message>
    <message>
        <source>The saved key belongs to the previous SSID: enter the password again.</source>
        <translation>저장된 키는 이전 SSID의 것입니다. 비밀번호를 다시 입력하세요.</translation>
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
    <name>ImageFileDialog</name>
    <message>
        <source>Select image</source>
        <translation>이미지 선택</translation>
    </message>
</context>
<context>
    <name>JobButtons</name>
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
</context>
<context>
    <name>JobPreparation</name>
    <message>
        <source>Authentication failed or was cancelled.&lt;br&gt;DFU operation requires elevated privileges to access the USB device.</source>
        <translation>인증에 실패했거나 취소되었습니다.&lt;br&gt;DFU 작업은 USB 장치에 접근하기 위해 상승된 권한이 필요합니다.</translation>
    </message>
    <message>
        <source>Storage capacity is not large enough.&lt;br&gt;Needs to be at least %1.</source>
        <translation>저장 공간이 부족합니다.&lt;br&gt;최소 %1가 필요합니다.</translation>
    </message>
    <message>
        <source>Input file is not a valid disk image.&lt;br&gt;File size %1 bytes is not a multiple of 512 bytes.</source>
        <translation>입력 파일이 올바른 디스크 이미지가 아닙니다.&lt;br&gt;파일 크기 %1바이트가 512바이트의 배수가 아닙니다.</translation>
    </message>
    <message>
        <source>Image found in cache, skipping download</source>
        <translation>캐시에서 이미지를 찾아 다운로드를 건너뜁니다</translation>
    </message>
</context>
<context>
    <name>JobFollower</name>
    <message>
        <source>Downloading and writing image</source>
        <translation>이미지를 다운로드하고 쓰는 중</translation>
    </message>
</context>
<context>
    <name>JobOptionsPage</name>
    <message>
        <source>Play sound when finished</source>
        <translation>완료되면 소리 재생</translation>
    </message>
    <message>
        <source>Eject media when finished</source>
        <translation>완료되면 미디어 꺼내기</translation>
    </message>
    <message>
        <source>Serial Port </source>
        <translation>시리얼 포트 </translation>
    </message>
    <message>
        <source>Reload the serial ports</source>
        <translation>시리얼 포트 다시 읽기</translation>
    </message>
    <message>
        <source>Ethernet </source>
        <translation>이더넷 </translation>
    </message>
</context>
<context>
    <name>LanguageBar</name>
    <message>
        <source>Language: </source>
        <translation>언어: </translation>
    </message>
    <message>
        <source>Keyboard: </source>
        <translation>키보드: </translation>
    </message>
</context>
<context>
    <name>LocalFileExtractThread</name>
    <message>
        <source>opening image file</source>
        <translation>이미지 파일 여는 중</translation>
    </message>
    <message>
        <source>Error opening image file &apos;%1&apos;: %2</source>
        <translation>이미지 파일 여는 중 오류 &apos;%1&apos;: %2</translation>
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
    <name>NetworkBootImageSink</name>
    <message>
        <source>Error writing file to disk</source>
        <translation>디스크에 파일을 쓰는 중 오류</translation>
    </message>
</context>
<context>
    <name>OptionsPopup</name>
    <message>
        <source>OS Customization</source>
        <translation>OS 사용자 지정</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>OsDelegate</name>
    <message>
        <source>Website of %1</source>
        <translation>%1 웹사이트</translation>
    </message>
    <message>
        <source>Released: %1</source>
        <translation>출시: %1</translation>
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
        <source>Online - %1 download</source>
        <translation>온라인 - %1 다운로드</translation>
    </message>
</context>
<context>
    <name>OsPopup</name>
    <message>
        <source>Operating System</source>
        <translation>운영 체제</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Go back to main menu</source>
        <translation>주 메뉴로 돌아가기</translation>
    </message>
</context>
<context>
    <name>PolkitAction</name>
    <message>
        <source>Serve a board&apos;s boot files over the network</source>
        <translation>네트워크를 통해 보드의 부트 파일 제공</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to configure the Ethernet port towards the board and to serve its boot files and image over DHCP and TFTP while the board is flashed</source>
        <translation>Q5 Orlith Imager는 보드에 연결된 이더넷 포트를 설정하고 보드를 플래시하는 동안 부트 파일과 이미지를 DHCP 및 TFTP로 제공하기 위해 관리자 권한이 필요합니다</translation>
    </message>
    <message>
        <source>Give users access to boards in USB flashing mode</source>
        <translation>USB 플래시 모드의 보드에 대한 접근 권한을 사용자에게 부여</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to install a udev rule (/etc/udev/rules.d/60-q5-orl-imager-dfu.rules) that lets you flash AM62x boards connected over USB</source>
        <translation>Q5 Orlith Imager는 USB로 연결된 AM62x 보드를 플래시할 수 있게 해 주는 udev 규칙(/etc/udev/rules.d/60-q5-orl-imager-dfu.rules)을 설치하기 위해 관리자 권한이 필요합니다</translation>
    </message>
</context>
<context>
    <name>ProgressDisplay</name>
    <message>
        <source>Starting DFU operation...</source>
        <translation>DFU 작업을 시작하는 중...</translation>
    </message>
    <message>
        <source>Preparing to write...</source>
        <translation>쓰기 준비 중...</translation>
    </message>
    <message>
        <source>Waiting for authentication to access USB device...</source>
        <translation>USB 장치 접근 권한을 기다리는 중...</translation>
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
        <source>Finalizing...</source>
        <translation>마무리하는 중...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>취소하는 중...</translation>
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
        <translation>SSH 사용</translation>
    </message>
    <message>
        <source>Use password authentication</source>
        <translation>암호 인증 사용</translation>
    </message>
    <message>
        <source>Allow public-key authentication only</source>
        <translation>공개 키 인증만 허용</translation>
    </message>
    <message>
        <source>Set authorized_keys for &apos;%1&apos;:</source>
        <translation>&apos;%1&apos;의 authorized_keys 설정:</translation>
    </message>
    <message>
        <source>SSH public key %1</source>
        <translation>SSH 공개 키 %1</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>키 삭제</translation>
    </message>
    <message>
        <source>Delete Key %1</source>
        <translation>키 %1 삭제</translation>
    </message>
    <message>
        <source>Add SSH Key</source>
        <translation>SSH 키 추가</translation>
    </message>
    <message>
        <source>RUN SSH-KEYGEN</source>
        <translation>SSH-KEYGEN 실행</translation>
    </message>
    <message>
        <source>Enable VNC</source>
        <translation>VNC 사용</translation>
    </message>
    <message>
        <source>VNC Password is required!</source>
        <translation>VNC 암호가 필요합니다!</translation>
    </message>
    <message>
        <source>VNC Password:</source>
        <translation>VNC 암호:</translation>
    </message>
    <message>
        <source>Gadgets</source>
        <translation>가젯</translation>
    </message>
    <message>
        <source>Enable Storage Gadget</source>
        <translation>저장소 가젯 사용</translation>
    </message>
    <message>
        <source>Enable Ethernet Gadget</source>
        <translation>이더넷 가젯 사용</translation>
    </message>
    <message>
        <source>Enable Serial Gadgets</source>
        <translation>시리얼 가젯 사용</translation>
    </message>
</context>
<context>
    <name>StoragePopup</name>
    <message>
        <source>Storage</source>
        <translation>저장 장치</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>DFU 모드 (eMMC)</translation>
    </message>
    <message>
        <source>Program the device via USB DFU (Device Firmware Update)</source>
        <translation>USB DFU(Device Firmware Update)로 장치를 프로그래밍합니다</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>네트워크 부팅</translation>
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
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Transfer cancelled</source>
        <translation>전송 취소됨</translation>
    </message>
    <message>
        <source>Cannot find serial port!</source>
        <translation>시리얼 포트를 찾을 수 없습니다!</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>파일을 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Unable to open port: %1</source>
        <translation>포트를 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Status timeout</source>
        <translation>상태 응답 시간 초과</translation>
    </message>
    <message>
        <source>Block %1 was refused %2 times</source>
        <translation>블록 %1이(가) %2번 거부되었습니다</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>시간 초과</translation>
    </message>
    <message>
        <source>Incorrect start of XMODEM transmission (0x%1)</source>
        <translation>XMODEM 전송 시작이 올바르지 않습니다 (0x%1)</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>파일을 읽을 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>WriteInPlaceThread</name>
    <message>
        <source>Process cancelled by user. Please power cycle the board before retrying!</source>
        <translation>사용자가 작업을 취소했습니다. 다시 시도하기 전에 보드 전원을 껐다 켜십시오!</translation>
    </message>
    <message>
        <source>Uniflash not supported for this board. This error indicates corrupted json configuration!</source>
        <translation>이 보드는 Uniflash를 지원하지 않습니다. 이 오류는 JSON 구성이 손상되었음을 뜻합니다!</translation>
    </message>
    <message>
        <source>Failed downloading boot files!</source>
        <translation>부트 파일을 다운로드하지 못했습니다!</translation>
    </message>
    <message>
        <source>Downloading boot files</source>
        <translation>부트 파일 다운로드 중</translation>
    </message>
    <message>
        <source>Timeout while downloading boot files!</source>
        <translation>부트 파일을 다운로드하는 중 시간이 초과되었습니다!</translation>
    </message>
    <message>
        <source>Error comm start with netfeeder server</source>
        <translation>netfeeder 서버와 통신을 시작하는 중 오류</translation>
    </message>
    <message>
        <source>Netfeeder binary not found. Probably package corrupted!</source>
        <translation>netfeeder 실행 파일을 찾을 수 없습니다. 패키지가 손상된 것 같습니다!</translation>
    </message>
    <message>
        <source>Downloading image</source>
        <translation>이미지 다운로드 중</translation>
    </message>
    <message>
        <source>Download extract failed!</source>
        <translation>다운로드 및 압축 풀기에 실패했습니다!</translation>
    </message>
    <message>
        <source>The board is awaiting to boot</source>
        <translation>보드가 부팅을 기다리고 있습니다</translation>
    </message>
    <message>
        <source>Error connecting Netfeeder server</source>
        <translation>netfeeder 서버 연결 오류</translation>
    </message>
    <message>
        <source>Error starting communication with board</source>
        <translation>보드와 통신을 시작하는 중 오류</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>시간 초과</translation>
    </message>
    <message>
        <source>Error sending file with XMODEM: </source>
        <translation>XMODEM으로 파일을 보내는 중 오류: </translation>
    </message>
    <message>
        <source>TFTP server failed to send image file!</source>
        <translation>TFTP 서버가 이미지 파일을 보내지 못했습니다!</translation>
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
        <source>Connect an USB stick containing images first.&lt;br&gt;The images must be located in the root folder of the USB stick.</source>
        <translation>먼저 이미지가 든 USB 메모리를 연결하세요.&lt;br&gt;이미지는 USB 메모리의 최상위 폴더에 있어야 합니다.</translation>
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
        <source>No storage device selected.&lt;br&gt;Please choose a storage device and try again.</source>
        <translation>저장 장치를 선택하지 않았습니다.&lt;br&gt;저장 장치를 선택한 뒤 다시 시도하세요.</translation>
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
        <translation>q5-orl-imager: 창을 열 디스플레이가 없습니다 (DISPLAY와 WAYLAND_DISPLAY 모두 설정되지 않음). 명령줄에서 이미지를 쓰려면 --cli를 사용하십시오</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(권장)</translation>
    </message>
</context>
</TS>
