#include "desktop/sounds.h"

#include <mmsystem.h>

#include "desktop/file_lookup.h"

namespace desktop {
namespace {

class RealWinmm final : public Winmm {
 public:
  BOOL PlayWave(const char* path, UINT flags) override { return sndPlaySoundA(path, flags); }
  DWORD SendMciString(const char* command, char* reply, UINT reply_chars, HWND callback) override {
    return mciSendStringA(command, reply, reply_chars, callback);
  }
};

Winmm*& Installed() {
  static RealWinmm real;
  static Winmm* installed = &real;
  return installed;
}

// The path goes in double quotes, or MCI would take its words as device and flags (a file name
// holding " wait" would make the play command wait for the sound's end). A Windows file name
// cannot hold a double quote, so one in the path can only be a pattern character of the lookup
// (NT file systems match it as a dot); such a path is refused before it could end the quotes early.
void SendMciVerb(const char* verb, const std::string& path) {
  if (path.find('"') != std::string::npos || !FileLookupFinds(path)) return;
  const std::string command = std::string(verb) + " \"" + path + "\"";
  CurrentWinmm().SendMciString(command.c_str(), nullptr, 0, nullptr);
}

}  // namespace

Winmm& CurrentWinmm() { return *Installed(); }

ScopedWinmm::ScopedWinmm(Winmm& winmm) : previous_(Installed()) { Installed() = &winmm; }
ScopedWinmm::~ScopedWinmm() { Installed() = previous_; }

}  // namespace desktop

void PlayWaveFile(const std::string& path) {
  if (!desktop::FileLookupFinds(path)) return;
  desktop::CurrentWinmm().PlayWave(path.c_str(), SND_ASYNC | SND_NODEFAULT);
}

void PlayMciFile(const std::string& path) { desktop::SendMciVerb("play", path); }
void StopMciFile(const std::string& path) { desktop::SendMciVerb("stop", path); }
