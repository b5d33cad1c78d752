#include "platform/gui/waiting_boxes.h"

#include <QObject>
#include <QPointer>

#include <vector>

namespace pave {

namespace {
int waiting = 0;
// Objects to delete once the last box has closed; a pointer that became null was deleted otherwise.
std::vector<QPointer<QObject>>& Pending() {
  static std::vector<QPointer<QObject>> pending;
  return pending;
}
}  // namespace

WaitingBox::WaitingBox() { ++waiting; }

WaitingBox::~WaitingBox() {
  if (--waiting > 0) return;
  // Posted from where the outermost box was opened: Qt deletes them once the handler that opened it
  // has returned to the event loop, not in the event loop of a box the handler opens next.
  std::vector<QPointer<QObject>> pending;
  pending.swap(Pending());
  for (const QPointer<QObject>& object : pending) {
    if (object) object->deleteLater();
  }
}

void DeleteWhenNoBoxWaits(QObject& object) {
  if (waiting > 0) {
    Pending().emplace_back(&object);
  } else {
    object.deleteLater();
  }
}

}  // namespace pave
