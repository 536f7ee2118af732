"""Turns a picture and its captions into a PNG with the libraries that the game itself draws with."""

import ctypes
from typing import NamedTuple

FONT = b"/usr/share/fonts/truetype/lato/Lato-Bold.ttf"


class Caption(NamedTuple):
    """One line of text, centred on x with its top at y."""

    text: str
    x: int
    y: int
    size: int
    colour: str


class _Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("width", ctypes.c_int)]


class _Colour(ctypes.Structure):
    _fields_ = [(channel, ctypes.c_uint8) for channel in "rgba"]


class Rasteriser:
    def __init__(self):
        self._sdl, self._image, self._ttf = (ctypes.CDLL(f"libSDL2{part}-2.0.so.0") for part in ("", "_image", "_ttf"))
        self._sdl.SDL_GetError.restype = ctypes.c_char_p
        self._sdl.SDL_RWFromConstMem.restype = self._ttf.TTF_OpenFont.restype = ctypes.POINTER(ctypes.c_byte)
        self._image.IMG_Load_RW.restype = self._ttf.TTF_RenderUTF8_Blended.restype = ctypes.POINTER(_Surface)
        self._require(self._ttf.TTF_Init() == 0)

    def write_png(self, file, picture, captions):
        markup = picture.markup().encode()
        page = self._require(self._image.IMG_Load_RW(self._sdl.SDL_RWFromConstMem(markup, len(markup)), 1))
        for caption in captions:
            self._letter(page, caption)
        self._require(self._image.IMG_SavePNG(page, bytes(file)) == 0)
        self._sdl.SDL_FreeSurface(page)

    def _letter(self, page, caption):
        font = self._require(self._ttf.TTF_OpenFont(FONT, caption.size))
        colour = _Colour(*bytes.fromhex(caption.colour[1:]), 255)
        text = self._require(self._ttf.TTF_RenderUTF8_Blended(font, caption.text.encode(), colour))
        corner = (ctypes.c_int * 4)(caption.x - text.contents.width // 2, caption.y)
        self._sdl.SDL_UpperBlit(text, None, page, corner)
        self._sdl.SDL_FreeSurface(text)
        self._ttf.TTF_CloseFont(font)

    def _require(self, result):
        if not result:
            raise RuntimeError(self._sdl.SDL_GetError().decode())
        return result
