// Each pass fixes its list and delete icon at the start and reads every item through that same
// list: reading through a fresh lookup would, once another mail box came to the top during a yield,
// compare the mail of one list and delete from the other. An item read past the end of a list that
// the deletions have shortened answers LB_ERR and reads as empty, which is how the passes notice
// the list has become shorter than the count they took at the start.
#include "aolops/mail_deletion.h"

#include <windows.h>

#include <utility>

#include "aolcore/cp1252_case.h"
#include "aolcore/window_finders.h"
#include "aolcore/window_primitives.h"
#include "aolops/mail_lists.h"
#include "forms/event_loop.h"

namespace {

constexpr int kSavedMailDeleteIcon = 4;
constexpr int kMailBoxDeleteIcon = 7;

// A mail list and the icon that deletes its selected mail.
struct DeletableList {
  HWND list = nullptr;
  HWND delete_icon = nullptr;
};

DeletableList SavedMail() {
  const HWND window = FindSavedMailWindow();
  return {FindChildWindow(window, nullptr, "_AOL_Tree"), FindNthChildWindow(window, "_AOL_Icon", kSavedMailDeleteIcon)};
}

// The icon is the mail box's own, not its tab page's.
DeletableList MailTab1(HWND mail_box) {
  return {FindMailTabList(mail_box, 1), FindNthChildWindow(mail_box, "_AOL_Icon", kMailBoxDeleteIcon)};
}

int CountOf(HWND list) { return list ? static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0)) : 0; }

MailItemFields FieldsAt(const DeletableList& mails, int index) {
  return SplitMailItem(ReadMailItem(mails.list, index));
}

std::string LowerCase(std::string text) {
  for (char& c : text) c = aolcore::LowerCase1252(c);
  return text;
}

void DeleteOne(const DeletableList& mails, int index) {
  const int count = CountOf(mails.list);
  if (index < 0 || index > count - 1) return;
  SendMessageA(mails.list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  SendClickToWindow(mails.delete_icon);
}

// The mails behind it move up by one, so the caller examines the same index again.
void DeleteInPass(const DeletableList& mails, int index) {
  SendMessageA(mails.list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  forms::DoEvents();
  SendClickToWindow(mails.delete_icon);
  // The client removes the mail while it handles the click. This yield may sleep a poll interval:
  // against a client that refuses to delete, the pass retries the same mail without end, and must
  // not spin a core doing so.
  forms::YieldForPoll();
}

void DeleteMailTab1BySender(const std::string& name, bool from_sender) {
  const HWND mail_box = FindMailBoxWindow();
  if (!mail_box) return;
  const DeletableList mails = MailTab1(mail_box);
  if (from_sender && name.empty()) return;
  const int count = CountOf(mails.list);
  const std::string wanted = LowerCase(name);
  for (int i = 0; i < count;) {
    const std::string sender = FieldsAt(mails, i).sender;
    // Past the end of the shortened list, or at a mail without a sender.
    if (!from_sender && sender.empty()) return;
    if ((LowerCase(sender) == wanted) == from_sender) {
      DeleteInPass(mails, i);
    } else {
      ++i;
    }
  }
}

// Writes the caption the form had back when the pass ends, whichever way it ends.
class HeldCaption {
 public:
  HeldCaption(forms::Form& form, std::string caption) : form_(form), caption_(std::move(caption)) {}
  ~HeldCaption() { form_.SetCaption(caption_); }
  HeldCaption(const HeldCaption&) = delete;
  HeldCaption& operator=(const HeldCaption&) = delete;

 private:
  forms::Form& form_;
  std::string caption_;
};

using ProgressCaption = std::string (*)(int i, int j);

std::string SavedMailProgress(int i, int j) {
  return "Checking #" + std::to_string(i) + " with #" + std::to_string(j);
}

std::string MailTab1Progress(int i, int j) {
  return "Now checking #" + std::to_string(i) + " for match with #" + std::to_string(j);
}

// Up to count x (count - 1) / 2 comparisons, each one item read giving sender and subject together.
void DeleteDuplicates(const DeletableList& mails, int count, forms::Form& form, int16_t show_progress,
                      ProgressCaption progress) {
  for (int i = 0; i <= count - 2; ++i) {
    forms::DoEvents();
    const MailItemFields first = FieldsAt(mails, i);
    if (first.sender.empty()) return;
    for (int j = i + 1; j <= count - 1;) {
      if (show_progress == -1) form.SetCaption(progress(i, j));
      const MailItemFields other = FieldsAt(mails, j);
      if (other.sender == first.sender && other.subject == first.subject) {
        DeleteInPass(mails, j);
      } else {
        ++j;
      }
    }
  }
}

}  // namespace

void DeleteSavedMailItem(int index) { DeleteOne(SavedMail(), index); }

void DeleteMailTab1Item(int index) {
  const HWND mail_box = FindMailBoxWindow();
  if (!mail_box) return;
  DeleteOne(MailTab1(mail_box), index);
}

void DeleteMailTab1FromSender(const std::string& name) { DeleteMailTab1BySender(name, true); }
void DeleteMailTab1NotFromSender(const std::string& name) { DeleteMailTab1BySender(name, false); }

void DeleteSavedMailDuplicates(forms::Form& form, int16_t show_progress) {
  const DeletableList mails = SavedMail();
  const int count = CountOf(mails.list);
  if (count < 2) return;
  const HeldCaption held(form, form.Caption());
  DeleteDuplicates(mails, count, form, show_progress, SavedMailProgress);
}

void DeleteMailTab1Duplicates(forms::Form& form, int16_t show_progress) {
  // Held before anything is looked up; written back on every return once the count is known.
  std::string caption = form.Caption();
  const HWND mail_box = FindMailBoxWindow();
  if (!mail_box) return;
  const DeletableList mails = MailTab1(mail_box);
  const int count = CountOf(mails.list);
  if (count == 0) return;
  const HeldCaption held(form, std::move(caption));
  DeleteDuplicates(mails, count, form, show_progress, MailTab1Progress);
}
