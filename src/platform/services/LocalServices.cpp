#include "platform/services/LocalServices.h"

#include <cmath>

namespace ember {

// Members are built in the order of their declaration, so network and account exist before those
// that refer to them.
LocalServices::LocalServices(const std::string& dataDirectory, Node settings, Mailbox& mailbox,
                             const std::string& appVersion, Mode mode)
    : time(mailbox, network, settings.Find("time_url").TextOr("")),
      database(mailbox, network, CloudFolder(dataDirectory), appVersion),
      push(mailbox, network),
      account(mailbox, network, CloudFolder(dataDirectory)),
      leaderboards(mailbox, network, CloudFolder(dataDirectory), account),
      ads(mailbox, network),
      testDatabase(mailbox, network, CloudFolder(dataDirectory)) {
  if (mode == Mode::Stepped) time.SetSteppedTime(std::floor(time.UnixSeconds()));
  if (mode == Mode::Desktop) web.launcher = "xdg-open";
}

}  // namespace ember
