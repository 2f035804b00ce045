# Fails unless FILE is at most LIMIT bytes. Run as a test:
#   cmake -DFILE=<file> -DLIMIT=<bytes> -P expect_size.cmake
file(SIZE ${FILE} size)
if(size GREATER LIMIT)
  message(FATAL_ERROR "${FILE} is ${size} bytes, over its limit of ${LIMIT}")
endif()
message(STATUS "${FILE} is ${size} bytes, within its limit of ${LIMIT}")
