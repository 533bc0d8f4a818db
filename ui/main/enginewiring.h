#pragma once

// Joins the layers below the window once per run: jobs run the engine manager's choice of
// yt-dlp and JavaScript runtime, and the engine's usage events and the screen's size reach the
// analytics client. Calling it again changes nothing.
void connectEngineToApplication();
