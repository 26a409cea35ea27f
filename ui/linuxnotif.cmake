# Desktop notifications through the notification service: the kind that
# needs the fax job of this layer (the others live in platform/).
target_sources(vx_ui PRIVATE
  notifications/linuxpdfjobnotification.h notifications/linuxpdfjobnotification.cpp
)
# The native notification controller.
target_sources(vx_ui PRIVATE
  notifications/linuxnotificationcontroller.h notifications/linuxnotificationcontroller.cpp
  notifications/linuxnotificationevents.cpp
)
