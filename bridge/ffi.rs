//! The Rust declarations of `interface.h`, which documents them.

use std::ffi::{c_char, c_void};

#[repr(u8)]
#[derive(Clone, Copy)]
pub enum Kind {
    Ident,
    Punct,
    Literal,
    Open,
    Close,
    #[allow(dead_code, reason = "only the C++ side makes one")]
    Original,
}

pub const CALL_SITE: u32 = u32::MAX;

#[repr(C)]
pub struct Token {
    pub text: *const u8,
    pub text_size: usize,
    pub span: u32,
    pub kind: Kind,
    pub character: u8,
    pub joint: bool,
    pub resolves_at_call_site: bool,
}

const _: () = assert!(size_of::<Token>() == 2 * size_of::<usize>() + 8);

#[repr(C)]
pub struct Expansion {
    pub tokens: *const Token,
    pub token_count: usize,
    pub failure: *const c_char,
    storage: *mut c_void,
}

extern "C" {
    pub fn vq_expand(input: *const Token, input_count: usize) -> Expansion;
    fn vq_release(storage: *mut c_void);
}

impl Drop for Expansion {
    fn drop(&mut self) {
        // SAFETY: only `vq_expand` makes an `Expansion`, and this is its one release.
        unsafe { vq_release(self.storage) }
    }
}
