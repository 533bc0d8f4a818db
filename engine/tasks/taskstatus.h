#pragma once

// The status of a task. The integer value is what the list files store and what every
// component compares, so the numbers never change.
enum TaskStatus : int {
    Waiting = 0,          // queued; the scheduler may start it
    Downloading = 1,      // the tool process is running
    Paused = 2,           // stopped by the user, or restored without automatic resume
    Converting = 3,       // the tool reports conversion progress
    Finished = 4,         // the tool reported success
    Failed = 5,           // the tool process ended without success
    Preprocessed = 6,     // a conversion task whose probe succeeded; waits for the user
    PreprocessFailed = 7, // a conversion task whose probe failed
};

// What a task is created for; decides which counter numbers its temporary folder.
enum TaskKind : int {
    DownloadTaskKind = 0,
    ConvertTaskKind = 1,
    AddedConvertTaskKind = 2,
    RestoredTaskKind = 3, // read back from a list file: numbers nothing
};
