# Each target installs what it needs; see tools/setup.
# build/release holds the DLL that ships, build/checked the one that the tests load.

SOURCES = $(wildcard $(foreach folder,core core/records skype model host standins tests tools,\
                                      $(folder)/*.cpp $(folder)/*.h))
CONFIGURE = cmake -S . -G Ninja --toolchain cmake/mingw32.cmake --no-warn-unused-cli $(CMAKE_FLAGS)
WINE = timeout --foreground --verbose 900 tools/wine32

.PHONY: dist run test bench format check-format lint pictures clean release checked
.NOTPARALLEL:
.SILENT:

dist: release
	cmake --build build/release --target Quorvane
	install -D -t build/dist build/release/Quorvane.dll
	install -D -m 644 -t build/dist/languages/en resources/languages/en/quorvane.xml
	find build/dist -type f

run: release
	tools/setup wine
	cmake --build build/release --target demo
	$(WINE) build/release/demo.exe

bench: release
	tools/setup wine
	cmake --build build/release --target bench
	$(WINE) build/release/bench.exe

# make test ONLY='*Chat*' runs some of them.
test: checked
	tools/setup wine
	cmake --build build/checked --target tests
	$(WINE) build/checked/tests.exe --gtest_filter='$(or $(ONLY),*)'

format:
	tools/setup format
	clang-format -i $(SOURCES)

check-format:
	tools/setup format
	clang-format --dry-run --Werror $(SOURCES)

lint: checked
	tools/setup lint
	tools/lint build/checked $(filter %.cpp,$(SOURCES))

pictures:
	tools/setup pictures
	tools/render-pictures

clean:
	rm -rf build

release:
	tools/setup build
	$(CONFIGURE) -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null

checked:
	tools/setup build
	$(CONFIGURE) -B build/checked -DQUORVANE_CHECKED=ON >/dev/null
