// Message, input and file boxes wait for their answer in an event loop of their own, below which
// the handler that opened the box goes on running once it is answered. A window unloaded while a box
// waits (by a timer, or by a button pressed from the keyboard a moment before the box opened) is
// deleted only once no box waits any more: a box, a child of its window, never outlives that
// window, and the handler under the box keeps the window it runs in.
#pragma once

class QObject;

namespace pave {

// One box waiting for its answer, for the lifetime of the object.
class WaitingBox {
 public:
  WaitingBox();
  ~WaitingBox();
  WaitingBox(const WaitingBox&) = delete;
  WaitingBox& operator=(const WaitingBox&) = delete;
};

// Deletes `object` once control is back in the event loop and no box waits (after the last box
// has closed when one waits now).
void DeleteWhenNoBoxWaits(QObject& object);

}  // namespace pave
