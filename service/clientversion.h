#pragma once

namespace vx {

// The version text of this build: the major number, ".", "R" for a
// release or "D" for a development build, the build number and optionally
// "_" and the source revision. Set by the release build; a development
// build takes it from its git checkout. Defined in a source generated at
// build time, the only one that changes with the text.
const char *clientVersionText();

} // namespace vx
