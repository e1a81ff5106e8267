// Playing sound files: WAV files through sndPlaySoundA, other kinds through MCI command strings.
// Each looks the path up first, by the rule of a directory listing (desktop/file_lookup.h), and
// does nothing for a missing, hidden or system file. None waits for the sound to end, and none
// reports whether it played: without a sound device a call fails quietly.
#pragma once

#include <windows.h>

#include <string>

namespace desktop {

// The two multimedia functions the sounds call, behind a seam so that tests can record what would
// reach Windows; the real functions unless a test installed another.
class Winmm {
 public:
  virtual ~Winmm() = default;
  virtual BOOL PlayWave(const char* path, UINT flags) = 0;                                   // sndPlaySoundA
  virtual DWORD SendMciString(const char* command, char* reply, UINT reply_chars, HWND callback) = 0;  // mciSendStringA
};

Winmm& CurrentWinmm();

// Installs winmm for the lifetime of the guard (tests).
class ScopedWinmm {
 public:
  explicit ScopedWinmm(Winmm& winmm);
  ~ScopedWinmm();
  ScopedWinmm(const ScopedWinmm&) = delete;
  ScopedWinmm& operator=(const ScopedWinmm&) = delete;

 private:
  Winmm* previous_;
};

}  // namespace desktop

// Starts a WAV file and returns while it plays; no default sound when the file cannot be played.
void PlayWaveFile(const std::string& path);

// Starts a sound file with the MCI command play "path": the path, quoted so that blanks and words
// in it stay part of the file name, names the device. Returns while the sound plays.
void PlayMciFile(const std::string& path);

// Stops the sound that PlayMciFile started for the same path (stop "path"), sent also when that
// path was never played.
void StopMciFile(const std::string& path);
