# Builds the libraries of the browser build from Debian's source packages (fetched by
# `tools/setup.sh web` into $(DEPS)/src/) with emscripten, into $(DEPS)/prefix. Each library
# leaves a stamp, so a second run builds nothing; run with -j to build independent ones at once.
DEPS ?= build/web-deps
JOBS ?= $(shell nproc)
SRC := $(DEPS)/src
WORK := $(DEPS)/work
PREFIX := $(abspath $(DEPS)/prefix)
STAMP := $(DEPS)/stamps
# Debian's emscripten runs its JavaScript tools with the node on PATH, which may not look in
# Debian's module folder for them.
export NODE_PATH := /usr/share/nodejs

# Static, optimised, found only in our prefix.
CMAKE_FLAGS := -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
	-DCMAKE_INSTALL_PREFIX=$(PREFIX) -DCMAKE_PREFIX_PATH=$(PREFIX) -DCMAKE_FIND_ROOT_PATH=$(PREFIX) \
	-DCMAKE_POSITION_INDEPENDENT_CODE=OFF -DCMAKE_C_FLAGS=-O2

LIBS := zlib libpng1.6 libogg libvorbis freetype harfbuzz libsdl2 libsdl2-image libsdl2-ttf
all: $(LIBS:%=$(STAMP)/%) $(STAMP)/nlohmann $(STAMP)/fast_float

$(STAMP)/libpng1.6: $(STAMP)/zlib
$(STAMP)/freetype: $(STAMP)/zlib
$(STAMP)/libvorbis: $(STAMP)/libogg
$(STAMP)/harfbuzz: $(STAMP)/freetype
$(STAMP)/libsdl2-image: $(STAMP)/libsdl2 $(STAMP)/libpng1.6
$(STAMP)/libsdl2-ttf: $(STAMP)/libsdl2 $(STAMP)/freetype $(STAMP)/harfbuzz

flags.libpng1.6 := -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_TOOLS=OFF
# CMake reads type sizes from the compiled test, which emscripten's output hides: wasm32's sizes.
flags.libogg := -DINSTALL_DOCS=OFF $(foreach t,INT16:2 UINT16:2 U_INT16:2 INT32:4 UINT32:4 U_INT32:4 \
	INT64:8 SHORT:2 INT:4 LONG:4 LONG_LONG:8,-DHAVE_$(word 1,$(subst :, ,$t))_SIZE=TRUE \
	-D$(word 1,$(subst :, ,$t))_SIZE=$(word 2,$(subst :, ,$t)))
flags.libvorbis :=
flags.freetype := -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
	-DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON
flags.harfbuzz := -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF
# No threads: the page runs on one.
flags.libsdl2 := -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
flags.libsdl2-image := -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
	-DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_JPG=OFF \
	-DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
	-DSDL2IMAGE_QOI=OFF
flags.libsdl2-ttf := -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON

$(STAMP)/%:
	@echo "web deps: building $*"
	@rm -rf $(WORK)/$* && mkdir -p $(WORK)/$* $(STAMP)
	@dpkg-source --no-check -x $$(ls $(SRC)/$*_*.dsc | head -1) $(WORK)/$*/src > $(WORK)/$*.log 2>&1
	@emcmake cmake -S $(WORK)/$*/src -B $(WORK)/$*/build $(CMAKE_FLAGS) $(flags.$*) >> $(WORK)/$*.log 2>&1 \
		|| { tail -30 $(WORK)/$*.log; exit 1; }
	@cmake --build $(WORK)/$*/build -j $(JOBS) >> $(WORK)/$*.log 2>&1 || { tail -30 $(WORK)/$*.log; exit 1; }
	@cmake --install $(WORK)/$*/build >> $(WORK)/$*.log 2>&1 || { tail -30 $(WORK)/$*.log; exit 1; }
	@$(pc.$*)
	@touch $@

# SDL2_image's and SDL2_ttf's CMake builds install no pkg-config files, which our build reads;
# harfbuzz's asks for -pthread, which would turn threads on for the whole page.
PC = printf '%s\n' 'prefix=$(PREFIX)' 'libdir=$${prefix}/lib' 'includedir=$${prefix}/include' \
	'Name: $(1)' 'Description: $(1)' 'Version: $(2)' 'Requires: sdl2' 'Requires.private: $(3)' \
	'Libs: -L$${libdir} -l$(1)' 'Cflags: -I$${includedir}/SDL2' > $(PREFIX)/lib/pkgconfig/$(1).pc
pc.libsdl2-image = $(call PC,SDL2_image,2.6.3,libpng16 zlib)
pc.libsdl2-ttf = $(call PC,SDL2_ttf,2.20.1,freetype2 harfbuzz)
pc.harfbuzz = sed -i 's/ -pthread//' $(PREFIX)/lib/pkgconfig/harfbuzz.pc

# zlib's CMake file wants a Windows resource the Debian tarball leaves out; its own configure
# script builds the static library alone.
$(STAMP)/zlib:
	@echo "web deps: building zlib"
	@rm -rf $(WORK)/zlib && mkdir -p $(WORK)/zlib $(STAMP)
	@dpkg-source --no-check -x $$(ls $(SRC)/zlib_*.dsc | head -1) $(WORK)/zlib/src > $(WORK)/zlib.log 2>&1
	@cd $(WORK)/zlib/src && CFLAGS=-O2 emconfigure ./configure --static --prefix=$(PREFIX) >> ../../zlib.log 2>&1 \
		&& emmake make -j $(JOBS) install >> ../../zlib.log 2>&1 || { tail -30 ../../zlib.log; exit 1; }
	@touch $@

# Header only: the distribution's copies, with their CMake packages.
$(STAMP)/nlohmann:
	@mkdir -p $(PREFIX)/include $(PREFIX)/share/cmake $(STAMP)
	@cp -r /usr/include/nlohmann $(PREFIX)/include/
	@cp -r /usr/share/cmake/nlohmann_json $(PREFIX)/share/cmake/
	@touch $@
$(STAMP)/fast_float:
	@mkdir -p $(PREFIX)/include $(PREFIX)/share/cmake $(STAMP)
	@cp -r /usr/include/fast_float $(PREFIX)/include/
	@cp -r /usr/lib/cmake/FastFloat $(PREFIX)/share/cmake/
	@touch $@
