#pragma once

#include "tool/job.h"

class AlbumTagger;

// Album gain and peak for tracks measured earlier, each named with the "loudness" its own job
// reported: the application sends it once the last track of a playlist is in place. Ends with
// one "finished" line: ret_code 0 with "tagged" and "failed" counts, 3 when no file was tagged.
class AlbumGainJob : public Job
{
    Q_OBJECT

public:
    AlbumGainJob(const ToolParams &params, QObject *parent);
    void start() override;

protected:
    bool interruptChildren() override;

private:
    AlbumTagger *mTagger = nullptr;
};
