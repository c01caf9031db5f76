//! The Rust declarations of `interface.h`, which documents them.

use std::ffi::{c_char, c_void, CStr};
use std::marker::PhantomData;
use std::{ptr, slice, str};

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
    pub text_size: u32,
    pub extent: u32,
    pub span: u32,
    pub kind: Kind,
    pub character: u8,
    pub joint: bool,
    pub resolves_at_call_site: bool,
}

const _: () = assert!(size_of::<Token>() == size_of::<usize>() + 16);

impl Token {
    /// # Safety
    /// This must be an identifier or a literal of an expansion that has not been released.
    #[inline(always)]
    pub unsafe fn text(&self) -> &str {
        str::from_utf8_unchecked(&*ptr::slice_from_raw_parts(self.text, self.text_size as usize))
    }
}

#[repr(C)]
pub struct Expansion<'input> {
    tokens: *const Token,
    token_count: usize,
    failure: *const c_char,
    storage: *mut c_void,
    input: PhantomData<&'input [Token]>,
}

extern "C" {
    fn vq_expand<'input>(input: *const Token, input_count: usize) -> Expansion<'input>;
    fn vq_release(storage: *mut c_void);
}

impl<'input> Expansion<'input> {
    /// Runs the derive. The error is its failure report.
    ///
    /// # Safety
    /// The groups of `input` must be balanced, and its texts must live as long as it does.
    pub unsafe fn of(input: &'input [Token]) -> Result<Self, &'static CStr> {
        let expansion = vq_expand(input.as_ptr(), input.len());
        if expansion.failure.is_null() {
            Ok(expansion)
        } else {
            Err(CStr::from_ptr(expansion.failure))
        }
    }

    pub fn tokens(&self) -> &[Token] {
        // SAFETY: without a failure there are tokens, and they stay until the release.
        unsafe { slice::from_raw_parts(self.tokens, self.token_count) }
    }
}

impl Drop for Expansion<'_> {
    fn drop(&mut self) {
        // SAFETY: only `vq_expand` makes an `Expansion`, and this is its one release.
        unsafe { vq_release(self.storage) }
    }
}
