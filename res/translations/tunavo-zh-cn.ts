<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Tunavo</source>
        <translation>Tunavo</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Tunavo is made by Brambleworks for people who love music. Paste the address of a page and Tunavo saves its music in the format and quality you choose, tagged and with its lyrics when you want them; whole playlists and albums included. It also turns your own audio and video files into the audio format you need.</source>
        <translation>Tunavo 由 Brambleworks 为热爱音乐的人打造。粘贴网页地址，Tunavo 即可按您选择的格式和音质保存其中的音乐，并写入标签，按需附带歌词；整个播放列表和专辑也不在话下。它还能把您自己的音频和视频文件转换为所需的音频格式。</translation>
    </message>
    <message>
        <source>To learn more please visit: </source>
        <translation>了解更多，请访问：</translation>
    </message>
    <message>
        <source>Thank you for listening with Tunavo.</source>
        <translation>感谢您使用 Tunavo 聆听音乐。</translation>
    </message>
    <message>
        <source>Copy debugging information</source>
        <translation>复制调试信息</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
</context>
<context>
    <name>CappedDownload</name>
    <message>
        <source>The release server stopped sending (no data for %1 seconds): %2</source>
        <translation>发布服务器停止发送数据（%1 秒内无数据）：%2</translation>
    </message>
    <message>
        <source>Not an https address: %1</source>
        <translation>不是 https 地址：%1</translation>
    </message>
    <message>
        <source>The release server redirected to an address that is not https: %1</source>
        <translation>发布服务器重定向到了非 https 地址：%1</translation>
    </message>
    <message>
        <source>%1 is larger than the allowed %2 MB.</source>
        <translation>%1 超过了允许的 %2 MB。</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>已停止。</translation>
    </message>
    <message>
        <source>Could not write the download: %1</source>
        <translation>无法写入下载内容：%1</translation>
    </message>
    <message>
        <source>Could not reach the release server: %1</source>
        <translation>无法连接发布服务器：%1</translation>
    </message>
    <message>
        <source>The release server answered HTTP %1 for %2</source>
        <translation>发布服务器对 %2 返回了 HTTP %1</translation>
    </message>
</context>
<context>
    <name>CloseConfirmDlg</name>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>不再询问</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ConvertedPage</name>
    <message>
        <source>File does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Show the File</source>
        <translation>显示文件</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Are you sure to delete all the items?</source>
        <translation>确定要删除所有项目吗？</translation>
    </message>
    <message>
        <source>Are you sure to delete the items which you select?</source>
        <translation>确定要删除选中的项目吗？</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>已转换</translation>
    </message>
    <message>
        <source>No converted files yet</source>
        <translation>还没有转换完成的文件</translation>
    </message>
    <message>
        <source>Files you convert appear here when they are done.</source>
        <translation>转换完成的文件会显示在这里。</translation>
    </message>
</context>
<context>
    <name>ConvertingPage</name>
    <message>
        <source>Failed to download. Play the video on your Chrome or Firefox and try again.</source>
        <translation>下载失败。请在 Chrome 或 Firefox 中播放该视频后重试。</translation>
    </message>
    <message>
        <source>Convert failed. </source>
        <translation>转换失败。 </translation>
    </message>
    <message>
        <source>Convert failed..</source>
        <translation>转换失败。</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>转换中</translation>
    </message>
    <message>
        <source>Waiting to convert...</source>
        <translation>等待转换...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Termination status, please restart</source>
        <translation>已停止，请重新开始。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all of the tasks from the converting queue?</source>
        <translation>确定要删除转换队列中的所有任务吗？</translation>
    </message>
    <message>
        <source>File does not exist.%1</source>
        <translation>文件不存在：%1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Are you sure to delete the converting tasks which you select?</source>
        <translation>确定要删除选中的转换任务吗？</translation>
    </message>
    <message>
        <source>All Support Files</source>
        <translation>所有支持的文件</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>视频文件</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>音频文件</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>No files to convert</source>
        <translation>没有要转换的文件</translation>
    </message>
    <message>
        <source>Add audio or video files with the + button above, or drop them here. Then choose a format and press Convert All.</source>
        <translation>使用上方的 + 按钮添加音频或视频文件，或将文件拖放到这里。然后选择格式并点击“全部转换”。</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Open Tunavo</source>
        <translation>打开 Tunavo</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>在文件夹中显示</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmDlg</name>
    <message>
        <source>Delete original file(s) as well.</source>
        <translation>同时删除原始文件。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>DenoInstaller</name>
    <message>
        <source>Deno is already being installed.</source>
        <translation>Deno 正在安装中。</translation>
    </message>
    <message>
        <source>Deno publishes no build for this machine (%1).</source>
        <translation>Deno 没有为此计算机（%1）发布版本。</translation>
    </message>
    <message>
        <source>Looking for the newest Deno...</source>
        <translation>正在查找最新的 Deno...</translation>
    </message>
    <message>
        <source>Deno %1 is up to date.</source>
        <translation>Deno %1 已是最新版本。</translation>
    </message>
    <message>
        <source>Deno %1 is left out: you returned from it.</source>
        <translation>已跳过 Deno %1：您曾从该版本回退。</translation>
    </message>
    <message>
        <source>Downloading Deno %1...</source>
        <translation>正在下载 Deno %1...</translation>
    </message>
    <message>
        <source>The published checksum of %1 cannot be read.</source>
        <translation>无法读取 %1 公布的校验和。</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>The downloaded Deno does not match its published checksum.</source>
        <translation>下载的 Deno 与其公布的校验和不符。</translation>
    </message>
    <message>
        <source>Cannot write to %1.</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message>
        <source>Unpacking Deno %1...</source>
        <translation>正在解压 Deno %1...</translation>
    </message>
    <message>
        <source>Trying Deno %1...</source>
        <translation>正在试用 Deno %1...</translation>
    </message>
    <message>
        <source>Deno %1 is installed and in use as the JavaScript runtime.</source>
        <translation>Deno %1 已安装，并用作 JavaScript 运行时。</translation>
    </message>
    <message>
        <source>Deno not installed: %1</source>
        <translation>Deno 未安装：%1</translation>
    </message>
    <message>
        <source>Deno not updated, %1 stays in use: %2</source>
        <translation>Deno 未更新，继续使用 %1：%2</translation>
    </message>
    <message>
        <source>Wait until Deno&apos;s installation ends.</source>
        <translation>请等待 Deno 安装结束。</translation>
    </message>
    <message>
        <source>Deno installed by Tunavo is no longer used; the system&apos;s runtimes are.</source>
        <translation>不再使用 Tunavo 安装的 Deno，改用系统的运行时。</translation>
    </message>
    <message>
        <source>Back to Deno %1.</source>
        <translation>已回退到 Deno %1。</translation>
    </message>
</context>
<context>
    <name>DenoRelease</name>
    <message>
        <source>The release document names no valid version.</source>
        <translation>发布信息中没有有效的版本号。</translation>
    </message>
    <message>
        <source>Release %1 lacks one of the files %2 and %3.</source>
        <translation>版本 %1 缺少文件 %2 或 %3。</translation>
    </message>
    <message>
        <source>Release %1 points to an address that is not https: %2</source>
        <translation>版本 %1 指向非 https 地址：%2</translation>
    </message>
</context>
<context>
    <name>DenoSelfTest</name>
    <message>
        <source>The downloaded Deno could not be started: %1</source>
        <translation>无法启动下载的 Deno：%1</translation>
    </message>
    <message>
        <source>The downloaded Deno did not answer within %1 seconds.</source>
        <translation>下载的 Deno 在 %1 秒内没有响应。</translation>
    </message>
    <message>
        <source>The downloaded Deno reports version &quot;%1&quot; instead of %2.</source>
        <translation>下载的 Deno 报告的版本是“%1”，而不是 %2。</translation>
    </message>
    <message>
        <source>The downloaded Deno does not run a script: it answered &quot;%1&quot;.</source>
        <translation>下载的 Deno 无法运行脚本：它的回答是“%1”。</translation>
    </message>
</context>
<context>
    <name>DenoUnpacker</name>
    <message>
        <source>The downloaded archive cannot be opened: %1</source>
        <translation>无法打开下载的压缩包：%1</translation>
    </message>
    <message>
        <source>The downloaded archive holds no program named %1.</source>
        <translation>下载的压缩包中没有名为 %1 的程序。</translation>
    </message>
    <message>
        <source>The downloaded archive is damaged: %1</source>
        <translation>下载的压缩包已损坏：%1</translation>
    </message>
    <message>
        <source>The program in the archive is larger than %1 MB.</source>
        <translation>压缩包中的程序大于 %1 MB。</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>DoneTaskWidget</name>
    <message>
        <source>Show the File</source>
        <translation>显示文件</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message numerus="yes">
        <source>%n tracks</source>
        <translation>
            <numerusform>%n 首</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadTaskWidget</name>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Waiting for parsing...</source>
        <translation>等待解析...</translation>
    </message>
    <message>
        <source>Waiting for downloading...</source>
        <translation>等待下载...</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Failed to download. Please try again later.</source>
        <translation>下载失败，请稍后重试。</translation>
    </message>
    <message>
        <source>Analyzing...</source>
        <translation>正在解析...</translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>下载完成</translation>
    </message>
    <message>
        <source>Check to allow Cookies in the Prefrences, then open the url with FireFox/Chrome.</source>
        <translation>请在设置中允许读取 Cookie，然后用 Firefox/Chrome 打开该链接。</translation>
    </message>
</context>
<context>
    <name>DownloadedPage</name>
    <message>
        <source>Downloaded</source>
        <translation>已下载</translation>
    </message>
    <message>
        <source>Show the File</source>
        <translation>显示文件</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Go to Source Page</source>
        <translation>前往来源页面</translation>
    </message>
    <message>
        <source>Are you sure to delete the items which you select?</source>
        <translation>确定要删除选中的项目吗？</translation>
    </message>
    <message>
        <source>Are you sure to delete all the items?</source>
        <translation>确定要删除所有项目吗？</translation>
    </message>
    <message>
        <source>%1 tasks are selected. Open the source pages of the first %2 of them?</source>
        <translation>已选中 %1 个任务。要打开前 %2 个任务的来源页面吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>Are you sure to delete the item?</source>
        <translation>确定要删除此项目吗？</translation>
    </message>
    <message>
        <source>No downloads yet</source>
        <translation>还没有下载完成的歌曲</translation>
    </message>
    <message>
        <source>Songs you download appear here when they are done, ready to play or to show in their folder.</source>
        <translation>下载完成的歌曲会显示在这里，可以直接播放或在文件夹中显示。</translation>
    </message>
</context>
<context>
    <name>DownloadingPage</name>
    <message>
        <source>Downloading</source>
        <translation>下载中</translation>
    </message>
    <message>
        <source>No URL in clipboard.Please copy URL first.</source>
        <translation>剪贴板中没有链接，请先复制链接。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>This video is part of the playlist. Do you want to download the clip only or download all playlist?</source>
        <translation>该视频属于一个播放列表。要只下载此视频，还是下载整个播放列表？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Download playlist</source>
        <translation>下载播放列表</translation>
    </message>
    <message>
        <source>Download clip</source>
        <translation>下载视频</translation>
    </message>
    <message>
        <source>%1 exists task has been skipped.</source>
        <translation>已跳过 %1 个已存在的任务。</translation>
    </message>
    <message>
        <source>%1 exists tasks have been skipped.</source>
        <translation>已跳过 %1 个已存在的任务。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all of the tasks from the downloading queue?</source>
        <translation>确定要删除下载队列中的所有任务吗？</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Go to Source Page</source>
        <translation>前往来源页面</translation>
    </message>
    <message>
        <source>Are you sure to delete the downloading tasks which you select?</source>
        <translation>确定要删除选中的下载任务吗？</translation>
    </message>
    <message>
        <source>Details...</source>
        <translation>详细信息...</translation>
    </message>
    <message>
        <source>Nothing is downloading</source>
        <translation>没有正在下载的任务</translation>
    </message>
    <message>
        <source>Copy the address of a page with music, then press Paste URL. You can also drop links here.</source>
        <translation>复制含有音乐的网页地址，然后点击“粘贴链接”。也可以将链接拖放到这里。</translation>
    </message>
</context>
<context>
    <name>EngineChannelRow</name>
    <message>
        <source>Stable releases</source>
        <translation>稳定版</translation>
    </message>
    <message>
        <source>Nightly builds</source>
        <translation>每夜构建版</translation>
    </message>
    <message>
        <source>Nightly builds follow changes of the sites within a day, with less testing than stable releases.</source>
        <translation>每夜构建版会在一天内跟进网站的变化，但测试少于稳定版。</translation>
    </message>
    <message>
        <source>From now on, updates install yt-dlp&apos;s nightly builds.</source>
        <translation>今后更新将安装 yt-dlp 的每夜构建版。</translation>
    </message>
    <message>
        <source>From now on, updates install stable releases only.</source>
        <translation>今后更新只安装稳定版。</translation>
    </message>
    <message>
        <source>Releases:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>yt-dlp %1 stays in use until a stable release newer than it comes out. &quot;%2&quot; returns to stable releases now.</source>
        <translation>在更新的稳定版发布之前，将继续使用 yt-dlp %1。点击“%2”可立即回到稳定版。</translation>
    </message>
    <message>
        <source>Install stable %1</source>
        <translation>安装稳定版 %1</translation>
    </message>
</context>
<context>
    <name>EngineDialog</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Roll back</source>
        <translation>回退</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Download engine</source>
        <translation>下载引擎</translation>
    </message>
    <message>
        <source>yt-dlp in use:</source>
        <translation>正在使用的 yt-dlp：</translation>
    </message>
    <message>
        <source>Newest published:</source>
        <translation>最新发布版本：</translation>
    </message>
    <message>
        <source>JavaScript runtime:</source>
        <translation>JavaScript 运行时：</translation>
    </message>
    <message>
        <source>%1, newer than the one in use</source>
        <translation>%1，比正在使用的版本新</translation>
    </message>
    <message>
        <source>looking...</source>
        <translation>正在查找...</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>版本未知</translation>
    </message>
    <message>
        <source>%1, kept up to date by Tunavo</source>
        <translation>%1，由 Tunavo 保持更新</translation>
    </message>
    <message>
        <source>%1, set by you: %2
Updates here do not change it.</source>
        <translation>%1，由您指定：%2
此处的更新不会更改它。</translation>
    </message>
    <message>
        <source>%1, the system&apos;s: %2</source>
        <translation>%1，系统自带：%2</translation>
    </message>
    <message>
        <source>none found: press Update to install yt-dlp</source>
        <translation>未找到：请点击“更新”安装 yt-dlp</translation>
    </message>
    <message>
        <source>none found. The biggest video site needs one: install deno, node (version 22 or later) or qjs (QuickJS).</source>
        <translation>未找到。最大的视频网站需要它：请安装 deno、node（22 或更高版本）或 qjs (QuickJS)。</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Get JavaScript runtime</source>
        <translation>获取 JavaScript 运行时</translation>
    </message>
    <message>
        <source>%1 %2, installed by Tunavo (%3)</source>
        <translation>%1 %2，由 Tunavo 安装（%3）</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <translation>%1 %2（%3）</translation>
    </message>
    <message>
        <source>Passed over: %1</source>
        <translation>未采用：%1</translation>
    </message>
    <message>
        <source>none that yt-dlp accepts:</source>
        <translation>没有 yt-dlp 接受的运行时：</translation>
    </message>
</context>
<context>
    <name>FailedfilenameDialog</name>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Failed to add files:</source>
        <translation>以下文件添加失败：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>FailureDetailsDlg</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>The download engine gave no reason.</source>
        <translation>下载引擎未给出原因。</translation>
    </message>
    <message>
        <source>Error text</source>
        <translation>错误信息</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>FailureWords</name>
    <message>
        <source>FFmpeg is missing: install the ffmpeg package.</source>
        <translation>缺少 FFmpeg：请安装 ffmpeg 软件包。</translation>
    </message>
    <message>
        <source>yt-dlp is missing: install the yt-dlp package.</source>
        <translation>缺少 yt-dlp：请安装 yt-dlp 软件包。</translation>
    </message>
    <message>
        <source>The disk is full: free some space, then retry.</source>
        <translation>磁盘已满：请释放一些空间后重试。</translation>
    </message>
    <message>
        <source>The disk is full: free some space on %1, then retry.</source>
        <translation>磁盘已满：请在 %1 上释放一些空间后重试。</translation>
    </message>
    <message>
        <source>The download folder cannot be written: choose another in Preferences.</source>
        <translation>无法写入下载文件夹：请在设置中选择其他文件夹。</translation>
    </message>
    <message>
        <source>%1 cannot be written: allow it or choose another folder in Preferences.</source>
        <translation>无法写入 %1：请允许写入，或在设置中选择其他文件夹。</translation>
    </message>
    <message>
        <source>It is tried again once the download engine is updated.</source>
        <translation>下载引擎更新后将自动重试。</translation>
    </message>
    <message>
        <source>The site asks for a signed-in browser: turn on cookies in Preferences.</source>
        <translation>该网站要求已登录的浏览器：请在设置中启用 Cookie。</translation>
    </message>
    <message>
        <source>The download engine is out of date: update it, then retry.</source>
        <translation>下载引擎已过时：请更新后重试。</translation>
    </message>
    <message>
        <source>The download engine needs a JavaScript runtime: get one, then retry.</source>
        <translation>下载引擎需要 JavaScript 运行时：请获取后重试。</translation>
    </message>
    <message>
        <source>Not available in your region; a proxy (Preferences) may help.</source>
        <translation>在您所在的地区不可用；使用代理（设置）可能会有帮助。</translation>
    </message>
    <message>
        <source>The media is private, removed or unavailable.</source>
        <translation>该媒体为私有、已被删除或不可用。</translation>
    </message>
    <message>
        <source>The site refused too many requests.</source>
        <translation>该网站拒绝了过多的请求。</translation>
    </message>
    <message>
        <source>The download stopped moving.</source>
        <translation>下载停滞不前。</translation>
    </message>
    <message>
        <source>The connection broke off.</source>
        <translation>连接已中断。</translation>
    </message>
    <message>
        <source>The site lets only a signed-in browser have this media. Turn on cookies in Preferences and choose the browser you are signed in with, then retry.</source>
        <translation>该网站只向已登录的浏览器提供此媒体。请在设置中启用 Cookie 并选择您已登录的浏览器，然后重试。</translation>
    </message>
    <message>
        <source>The site changed, and the download engine (yt-dlp) no longer follows it. Update the download engine; the download is then tried again.</source>
        <translation>该网站已更改，下载引擎（yt-dlp）已无法适配。请更新下载引擎，之后将重试下载。</translation>
    </message>
    <message>
        <source>The download engine needs a JavaScript runtime for this site, and none that it accepts is installed. Get one in the Download engine dialog, then retry.</source>
        <translation>下载引擎需要 JavaScript 运行时才能处理此网站，但未安装它可接受的运行时。请在“下载引擎”对话框中获取一个，然后重试。</translation>
    </message>
    <message>
        <source>The media is not available in your region. It is not tried again by itself; a proxy in another region (Preferences) may reach it.</source>
        <translation>该媒体在您所在的地区不可用。不会自动重试；使用其他地区的代理（设置）可能可以访问。</translation>
    </message>
    <message>
        <source>The media is private, removed or otherwise unavailable. It is not tried again by itself.</source>
        <translation>该媒体为私有、已被删除或因其他原因不可用。不会自动重试。</translation>
    </message>
    <message>
        <source>The site refused because too many requests came from this computer. Downloads from it wait a while and are tried again; turning on cookies in Preferences may help.</source>
        <translation>由于来自此计算机的请求过多，该网站拒绝了请求。来自该网站的下载会等待一段时间后重试；在设置中启用 Cookie 可能会有帮助。</translation>
    </message>
    <message>
        <source>It is not tried again by itself.</source>
        <translation>不会自动重试。</translation>
    </message>
    <message>
        <source>It was tried again a few times; retry later.</source>
        <translation>已自动重试数次；请稍后再试。</translation>
    </message>
    <message>
        <source>The download failed. The error below may tell why.</source>
        <translation>下载失败。下面的错误信息可能说明了原因。</translation>
    </message>
    <message>
        <source>Turn on cookies...</source>
        <translation>启用 Cookie...</translation>
    </message>
    <message>
        <source>Update download engine</source>
        <translation>更新下载引擎</translation>
    </message>
    <message>
        <source>Get JavaScript runtime</source>
        <translation>获取 JavaScript 运行时</translation>
    </message>
</context>
<context>
    <name>FinishedWork</name>
    <message>
        <source>%1 downloaded</source>
        <translation>已下载 %1</translation>
    </message>
    <message>
        <source>%1 converted</source>
        <translation>已转换 %1</translation>
    </message>
    <message>
        <source>%1 could not be downloaded</source>
        <translation>无法下载 %1</translation>
    </message>
    <message>
        <source>%1 could not be converted</source>
        <translation>无法转换 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n download(s) failed</source>
        <translation>
            <numerusform>%n 个下载失败</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conversion(s) failed</source>
        <translation>
            <numerusform>%n 个转换失败</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) downloaded</source>
        <translation>
            <numerusform>已下载 %n 首歌曲</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) converted</source>
        <translation>
            <numerusform>已转换 %n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>What succeeded, then what failed: &quot;12 songs downloaded, 1 failed&quot;.</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n 个失败</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>还有 %n 个</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderProblemPrompt</name>
    <message>
        <source>Go to setting</source>
        <translation>前往设置</translation>
    </message>
</context>
<context>
    <name>FolderRow</name>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>选择文件夹</translation>
    </message>
</context>
<context>
    <name>FormatMusic</name>
    <message>
        <source>Select Format</source>
        <translation>选择格式</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Formatlabel</name>
    <message>
        <source>unknow</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>IncomingWork</name>
    <message>
        <source>Only links to web pages can be dropped here.</source>
        <translation>这里只能拖放网页链接。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Only files and folders on this computer can be dropped here.</source>
        <translation>这里只能拖放本机上的文件和文件夹。</translation>
    </message>
</context>
<context>
    <name>JsRuntime</name>
    <message>
        <source>%1 found, but its version could not be read</source>
        <translation>找到了 %1，但无法读取其版本</translation>
    </message>
    <message>
        <source>%1 %2 found; yt-dlp needs %3 or later</source>
        <translation>找到 %1 %2；yt-dlp 需要 %3 或更高版本</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Application</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Download engine...</source>
        <translation>下载引擎...</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Open Downloaded Folder</source>
        <translation>打开下载文件夹</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>使用指南</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常见问题</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>打开日志文件夹</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Some tasks are in progress, are you sure you want to quit?</source>
        <translation>有任务正在进行，确定要退出吗？</translation>
    </message>
    <message>
        <source>A task list could not be read completely. The tasks before the damaged part were loaded, and the damaged file was kept as:
%1</source>
        <translation>无法完整读取任务列表。已加载损坏部分之前的任务，损坏的文件已保留为：
%1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Tunavo</source>
        <translation>Tunavo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>下载中</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下载</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>转换中</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>已转换</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>粘贴链接</translation>
    </message>
    <message>
        <source>Delete Selected </source>
        <translation>删除所选</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>全部转换</translation>
    </message>
    <message>
        <source>Show the File</source>
        <translation>显示文件</translation>
    </message>
</context>
<context>
    <name>MediaSniffOperator</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>MessageBox8</name>
    <message>
        <source>Tunavo</source>
        <translation>Tunavo</translation>
    </message>
</context>
<context>
    <name>Musicsuffix</name>
    <message>
        <source>Same as source</source>
        <translation>与源文件相同</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>音质：</translation>
    </message>
</context>
<context>
    <name>PerfilesDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>正在添加文件...</translation>
    </message>
</context>
<context>
    <name>PlaylistConfirmDlg</name>
    <message>
        <source>Confirm the list</source>
        <translation>确认列表</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Add numerical order to the file name.</source>
        <translation>在文件名前添加序号。</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>从新到旧</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>从旧到新</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>顺序</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please be patient, the more music in your playlist,the longer you will wait.</source>
        <translation>请耐心等待，播放列表中的音乐越多，等待时间越长。</translation>
    </message>
    <message>
        <source>Analysis failed. Please try again later.</source>
        <translation>解析失败，请稍后重试。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message numerus="yes">
        <source>Split into %n tracks by chapters</source>
        <translation>
            <numerusform>按章节拆分为 %n 首曲目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlaylistEntryModel</name>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
</context>
<context>
    <name>PreferencesDlg</name>
    <message>
        <source>Preferences</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>The maximum number of downloading tasks:</source>
        <translation>最大同时下载任务数：</translation>
    </message>
    <message>
        <source>1-Click Download Mode</source>
        <translation>一键下载模式</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>音质：</translation>
    </message>
    <message>
        <source>Lyric:</source>
        <translation>歌词：</translation>
    </message>
    <message>
        <source>Auto download lyric</source>
        <translation>自动下载歌词</translation>
    </message>
    <message>
        <source>Auto resume unfinished tasks on startup</source>
        <translation>启动时自动继续未完成的任务</translation>
    </message>
    <message>
        <source>Write loudness tags (ReplayGain)</source>
        <translation>写入响度标签 (ReplayGain)</translation>
    </message>
    <message>
        <source>Downloads and conversions are measured and tagged, so that players can play every song at the same loudness. The audio is not changed.</source>
        <translation>下载和转换的文件会被测量并加上标签，使播放器能以相同响度播放每首歌曲。音频本身不会被改动。</translation>
    </message>
    <message>
        <source>Save downloaded files to:</source>
        <translation>下载文件保存到：</translation>
    </message>
    <message>
        <source>The maximum number of converting tasks:</source>
        <translation>最大同时转换任务数：</translation>
    </message>
    <message>
        <source>Save converted files to:</source>
        <translation>转换文件保存到：</translation>
    </message>
    <message>
        <source>Eable proxy</source>
        <translation>启用代理</translation>
    </message>
    <message>
        <source>Authorization required</source>
        <translation>需要身份验证</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>HTTP 代理</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>No keyring is available: the password is kept until you quit.</source>
        <translation>没有可用的密钥环：密码只保留到您退出程序。</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Read cookies from the browser:</source>
        <translation>从浏览器读取 Cookie：</translation>
    </message>
    <message>
        <source>Sites that ask you to sign in or to confirm that you are not a bot see you as the browser where you are signed in.</source>
        <translation>要求登录或确认您不是机器人的网站，会把您视为已登录的浏览器。</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>Automatic takes the browser you used last, also when it comes as a Snap or Flatpak package.</source>
        <translation>“自动”会选用您最近使用的浏览器，Snap 或 Flatpak 软件包安装的也可以。</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Split into tracks by chapters</source>
        <translation>按章节拆分为曲目</translation>
    </message>
    <message>
        <source>An album uploaded as one video becomes a folder with one numbered file per chapter.</source>
        <translation>作为一个视频上传的专辑将变为一个文件夹，每个章节一个带编号的文件。</translation>
    </message>
    <message>
        <source>Notify me when downloads and conversions finish in the background</source>
        <translation>在后台完成下载和转换时发出通知</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Use synced lyrics from LRCLIB when the page has none</source>
        <translation>页面没有歌词时使用 LRCLIB 的同步歌词</translation>
    </message>
    <message>
        <source>Asks lrclib.net for the lyrics by the song&apos;s title, artist and length. Synced lyrics are saved beside the song and the words are put into its tags. Needs &quot;Auto download lyric&quot; on the Download tab.</source>
        <translation>按歌曲的标题、艺术家和时长向 lrclib.net 查询歌词。同步歌词保存在歌曲旁边，歌词文字写入文件标签。需要在“下载”选项卡中开启“自动下载歌词”。</translation>
    </message>
    <message>
        <source>Remove non-music parts (SponsorBlock)</source>
        <translation>移除非音乐部分 (SponsorBlock)</translation>
    </message>
    <message>
        <source>For videos that SponsorBlock knows, the parts its users marked as not music, such as talk before and after the song, are cut out of the result.</source>
        <translation>对于 SponsorBlock 收录的视频，会从结果中剪掉其用户标记为非音乐的部分，例如歌曲前后的谈话。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Chinese(Simplified)</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Chinese(Traditional)</source>
        <translation>繁体中文</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>正在转换...</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>remaining</source>
        <translation>剩余</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 of %2 - %3, %4</source>
        <translation>%1 / %2 - %3, %4</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>There is no previous version to return to.</source>
        <translation>没有可回退的旧版本。</translation>
    </message>
    <message>
        <source>429 Too Many Requests</source>
        <translation>429 请求过多</translation>
    </message>
    <message>
        <source>stalled</source>
        <translation>下载停滞</translation>
    </message>
    <message>
        <source>connection lost</source>
        <translation>连接中断</translation>
    </message>
    <message>
        <source>Waiting to retry (%1) - %2</source>
        <translation>等待重试 (%1) - %2</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Downloading or converting music</source>
        <translation>正在下载或转换音乐</translation>
    </message>
</context>
<context>
    <name>SniffMgr</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>TaskPage</name>
    <message>
        <source>No results</source>
        <translation>没有结果</translation>
    </message>
    <message>
        <source>Nothing here matches &quot;%1&quot;.</source>
        <translation>没有与“%1”匹配的项目。</translation>
    </message>
</context>
<context>
    <name>UpgradeDlg</name>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Tunavo</source>
        <translation>Tunavo</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>立即升级</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>稍后提醒</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>有新版本可用！</translation>
    </message>
    <message>
        <source>Current version is up to date.</source>
        <translation>当前已是最新版本。</translation>
    </message>
    <message>
        <source>Fetch update info failed. Please retry later.</source>
        <translation>获取更新信息失败，请稍后重试。</translation>
    </message>
    <message>
        <source>Waiting for checking...</source>
        <translation>正在检查更新...</translation>
    </message>
    <message>
        <source>Version: %1 | Size: %2 | Release Date: %3</source>
        <translation>版本：%1 | 大小：%2 | 发布日期：%3</translation>
    </message>
</context>
<context>
    <name>YtDlpRelease</name>
    <message>
        <source>The release document names no valid version.</source>
        <translation>发布信息中没有有效的版本号。</translation>
    </message>
    <message>
        <source>Release %1 lacks one of the files %2, %3 and %4.</source>
        <translation>版本 %1 缺少 %2、%3 和 %4 中的某个文件。</translation>
    </message>
    <message>
        <source>Release %1 points to an address that is not https: %2</source>
        <translation>版本 %1 指向非 https 地址：%2</translation>
    </message>
</context>
<context>
    <name>YtDlpSelfTest</name>
    <message>
        <source>The new yt-dlp did not answer within %1 seconds.</source>
        <translation>新的 yt-dlp 在 %1 秒内没有响应。</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>无法启动 %1：%2</translation>
    </message>
    <message>
        <source>The new yt-dlp reports version &quot;%1&quot; instead of %2.</source>
        <translation>新的 yt-dlp 报告的版本为“%1”，而不是 %2。</translation>
    </message>
    <message>
        <source>The self-test could not prepare its page.</source>
        <translation>自检无法准备测试页面。</translation>
    </message>
    <message>
        <source>The self-test could not write its parameter file.</source>
        <translation>自检无法写入参数文件。</translation>
    </message>
    <message>
        <source>The new yt-dlp failed its test run: %1</source>
        <translation>新的 yt-dlp 未通过测试运行：%1</translation>
    </message>
    <message>
        <source>no title found</source>
        <translation>未找到标题</translation>
    </message>
</context>
<context>
    <name>YtDlpUpdater</name>
    <message>
        <source>Stopped.</source>
        <translation>已停止。</translation>
    </message>
    <message>
        <source>Another yt-dlp update is already running.</source>
        <translation>已有另一个 yt-dlp 更新正在进行。</translation>
    </message>
    <message>
        <source>Looking for the newest yt-dlp...</source>
        <translation>正在查找最新的 yt-dlp...</translation>
    </message>
    <message>
        <source>The newest yt-dlp is %1.</source>
        <translation>最新的 yt-dlp 版本为 %1。</translation>
    </message>
    <message>
        <source>yt-dlp %1 is up to date.</source>
        <translation>yt-dlp %1 已是最新版本。</translation>
    </message>
    <message>
        <source>yt-dlp %1 is left out: you returned from it.</source>
        <translation>已跳过 yt-dlp %1：您曾从该版本回退。</translation>
    </message>
    <message>
        <source>Checking yt-dlp %1...</source>
        <translation>正在检查 yt-dlp %1...</translation>
    </message>
    <message>
        <source>The release&apos;s signature could not be read: %1</source>
        <translation>无法读取该版本的签名：%1</translation>
    </message>
    <message>
        <source>The release&apos;s checksums have no line for %1.</source>
        <translation>该版本的校验和中没有 %1 的条目。</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Downloading yt-dlp %1...</source>
        <translation>正在下载 yt-dlp %1...</translation>
    </message>
    <message>
        <source>The downloaded yt-dlp does not match its published checksum.</source>
        <translation>下载的 yt-dlp 与其公布的校验和不符。</translation>
    </message>
    <message>
        <source>Trying yt-dlp %1...</source>
        <translation>正在试用 yt-dlp %1...</translation>
    </message>
    <message>
        <source>yt-dlp %1 is installed; your own yt-dlp setting still decides which one runs.</source>
        <translation>yt-dlp %1 已安装；实际运行哪个版本仍由您自己的 yt-dlp 设置决定。</translation>
    </message>
    <message>
        <source>yt-dlp %1 is installed and in use.</source>
        <translation>yt-dlp %1 已安装并在使用中。</translation>
    </message>
    <message>
        <source>The newest yt-dlp is not known: %1</source>
        <translation>无法确定最新的 yt-dlp：%1</translation>
    </message>
    <message>
        <source>yt-dlp not updated: %1</source>
        <translation>yt-dlp 未更新：%1</translation>
    </message>
    <message>
        <source>yt-dlp not updated, %1 stays in use: %2</source>
        <translation>yt-dlp 未更新，继续使用 %1：%2</translation>
    </message>
    <message>
        <source>Wait until the running yt-dlp update ends.</source>
        <translation>请等待正在进行的 yt-dlp 更新完成。</translation>
    </message>
    <message>
        <source>Back to yt-dlp %1.</source>
        <translation>已回退到 yt-dlp %1。</translation>
    </message>
    <message>
        <source>Back to the system&apos;s yt-dlp (%1).</source>
        <translation>已回退到系统自带的 yt-dlp（%1）。</translation>
    </message>
    <message>
        <source>yt-dlp %1 stays in use: it is newer than the newest release, %2.</source>
        <translation>继续使用 yt-dlp %1：它比最新发布的版本 %2 更新。</translation>
    </message>
</context>
<context>
    <name>YtDlpVerifier</name>
    <message>
        <source>gpgv is not installed, so the update cannot be verified (Debian package gpgv).</source>
        <translation>未安装 gpgv，无法验证更新（Debian 软件包 gpgv）。</translation>
    </message>
    <message>
        <source>The release key %1 is missing or unreadable.</source>
        <translation>发布密钥 %1 缺失或无法读取。</translation>
    </message>
    <message>
        <source>The release has no signature.</source>
        <translation>该版本没有签名。</translation>
    </message>
    <message>
        <source>Could not write temporary files to check the signature.</source>
        <translation>无法写入用于校验签名的临时文件。</translation>
    </message>
    <message>
        <source>The signature of the release&apos;s checksums is not valid.</source>
        <translation>该版本校验和的签名无效。</translation>
    </message>
    <message>
        <source>gpgv could not be started: %1</source>
        <translation>无法启动 gpgv：%1</translation>
    </message>
</context>
</TS>
