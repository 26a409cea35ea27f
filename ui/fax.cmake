# Fax: the fax controller with its upload and submission, and the watched
# PDF folder with its Ghostscript worker and job pipeline.
target_sources(vx_ui PRIVATE
  faxcontroller.h faxcontroller.cpp
  pdffaxjob.h pdffaxjob.cpp
  pdfwatcher.h pdfwatcher.cpp
  pdf/ghostscriptworker.h pdf/ghostscriptworker.cpp
  pdfwatchercontroller.h pdfwatchercontroller.cpp pdfwatcherpipeline.cpp
)
