# Where clang keeps FuzzedDataProvider.h. The reliability tests replay kept fuzz inputs with the
# same header under g++, so the folder (not clang's whole include folder) goes on the path.
file(GLOB _fdp LIST_DIRECTORIES false /usr/lib/llvm-*/lib/clang/*/include/fuzzer/FuzzedDataProvider.h)
if(_fdp)
  list(GET _fdp 0 _fdp)
  get_filename_component(DOTWRIGHT_FUZZED_DATA_PROVIDER_DIR ${_fdp} DIRECTORY)
endif()
