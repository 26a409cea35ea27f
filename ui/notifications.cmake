# Notifications: the controller base shared with the native notifications,
# and the client's own notification windows with their settings and events.
target_sources(vx_ui PRIVATE
  abstractnotificationcontroller.h abstractnotificationcontroller.cpp
  desktopnotificationcontroller.h desktopnotificationcontroller.cpp
  notificationcallbacks.h notificationcallbacks.cpp
  notificationcontroller.h notificationcontroller.cpp notificationwindows.cpp notificationevents.cpp
)
