#pragma once

class SniffMgr;
class YtDlpAutoUpdate;
class YtDlpUpdater;

// Joins the layers below the window once per run: jobs run the engine manager's choice of
// yt-dlp and JavaScript runtime, the download manager learns whether a runtime is usable, and
// the engine's usage events and the screen's size reach the analytics client. Calling it again
// changes nothing.
void connectEngineToApplication();

// Tells the download manager when this updater begins to install a newer yt-dlp and how that
// ended, so the downloads that wait for it start again once a new version is in place.
void connectUpdaterToDownloads(YtDlpUpdater *updater, SniffMgr *mgr);

// A download that failed because the engine is out of date starts the update at once, where
// the automatic updates are on, the engine is the managed one and the last look for a newer
// one ended more than kWantedUpdateGapSeconds ago.
inline constexpr int kWantedUpdateGapSeconds = 30 * 60;
void updateEngineWhenDownloadsNeedIt(YtDlpAutoUpdate *updates, SniffMgr *mgr);
