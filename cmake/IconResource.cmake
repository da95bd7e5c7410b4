# Writes a resource script that puts the PNG icons of RESOURCES into the executable as its icon
# group (PNG entries, as Windows Vista and later read them). Usage:
#   cmake -DOUTPUT=<file.rc> -DRESOURCES=<folder> -P IconResource.cmake
set(icons tavreloprint.png tavreloprint-128.png tavreloprint-64.png tavreloprint-48.png)
set(entries "")
set(images "")
set(id 1)
foreach(icon IN LISTS icons)
  set(path "${RESOURCES}/${icon}")
  file(SIZE "${path}" bytes)
  # A PNG's width and height are big-endian words at offsets 16 and 20; 256 is written as 0.
  file(READ "${path}" width OFFSET 16 LIMIT 4 HEX)
  file(READ "${path}" height OFFSET 20 LIMIT 4 HEX)
  math(EXPR width "0x${width} % 256")
  math(EXPR height "0x${height} % 256")
  math(EXPR sizeWord "${width} + ${height} * 256")
  # GRPICONDIRENTRY: width and height bytes, colours and reserved bytes, planes, bits per
  # pixel, the image's size, its resource number.
  string(APPEND entries "  ${sizeWord}, 0, 1, 32, ${bytes}L, ${id},\n")
  string(APPEND images "${id} 3 \"${path}\"\n")
  math(EXPR id "${id} + 1")
endforeach()
list(LENGTH icons count)
file(WRITE "${OUTPUT}" "${images}1 14\nBEGIN\n  0, 1, ${count},\n${entries}END\n")
