# Line keys of desk phones, doorbells and extension switches.
target_sources(vx_service PRIVATE
  blfsetservice.h blfsetservice.cpp
  doorbellservice.h doorbellservice.cpp
  extensionswitchservice.h extensionswitchservice.cpp
)
