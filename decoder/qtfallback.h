// The fallback reader of the decoding core: Qt's image reader, for files FreeImage refuses
// although they are valid (BMP with the V4 and V5 headers). It needs Qt's GUI library, so
// it lives apart from the core: the decoder program nevko-decode starts without it and
// answers those files with kProblemNeedsFallback; the loader then asks nevko-decode-qt,
// which has this reader, and in-process decoding installs it in the program itself.
#pragma once

namespace nevko::decode {

// Makes Qt's reader this process's fallback (SetFallbackDecoder). Any thread.
void InstallQtFallback();

// Runs once what Qt's reader loads on first use (its list of image plug-ins and its BMP
// reader), so that a process that may open no files after its start-up still has it.
void PrepareQtFallback();

}  // namespace nevko::decode
