// What the program does with IMs beyond sending one: turning them on or off for everyone or for one
// member, reading and answering the received-IM window, and asking whether a member is online.
// Truth values are 16-bit: -1 yes, 0 no.
#pragma once

#include <cstdint>
#include <string>

// The "=)" IM to "$IM_ON" or "$IM_OFF", or to either followed by ", " and one member's screen name
// (unchanged). Each waits, yielding, until the client has taken the IM, as SendImTo does.
void TurnImsOn();
void TurnImsOff();
void TurnImsOnFor(const std::string& screen_name);
void TurnImsOffFor(const std::string& screen_name);

// The received-IM window's conversation box, whole; "" without a received-IM window.
std::string ReadImConversation();
// The caption from the second character after its first colon; "" without a colon.
std::string ReadImPartnerName();
// The conversation from two characters after its last TAB, less its last character.
std::string ReadLastImMessage();
// Types text into the received-IM window's reply box and clicks its send icon.
void ReplyToIm(const std::string& text);

// Opens a send-IM window to the member, clicks its 10th icon and reads the client's answer box:
// -1 when it says the member "is online and able to receive", 0 otherwise. Waits without a
// time-out for each window the client must bring up.
int16_t IsScreenNameOnline(const std::string& screen_name);
