// A failure with the step it happened in put in front of its message, its kind kept.
#pragma once

#include <string>

#include "host/status.h"

namespace vrd {

inline Status Explained(const Status& s, const std::string& what) {
  if (s.ok()) return s;
  std::string m = what + ": " + s.message();
  switch (s.code()) {
    case Status::Code::kNotFound: return Status::NotFound(std::move(m));
    case Status::Code::kBadPath: return Status::BadPath(std::move(m));
    case Status::Code::kNoSpace: return Status::NoSpace(std::move(m));
    case Status::Code::kRefused: return Status::Refused(std::move(m));
    case Status::Code::kNotPermitted: return Status::NotPermitted(std::move(m));
    default: return Status::IoError(std::move(m));
  }
}

}  // namespace vrd
