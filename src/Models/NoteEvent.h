#pragma once

namespace Sorvane {

// A note of a folk melody as it would be played back. The program lists and loads the melody
// files but never plays them, so nothing creates or reads one yet.
class NoteEvent
{ };

} // namespace Sorvane
