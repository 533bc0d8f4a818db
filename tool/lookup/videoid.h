#pragma once

#include <QString>

// The id of a video on the one video site whose non-music parts SponsorBlock's users mark,
// read from the site's address forms: watch?v=, shorts/, embed/, live/, v/, youtu.be/, on
// the www., m. and music. hosts and the no-cookie embed host.
namespace VideoId {

// The 11-character id; empty for any other address or site.
QString fromAddress(const QString &url);

bool isValid(const QString &id);

} // namespace VideoId
