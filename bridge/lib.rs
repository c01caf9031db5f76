//! The [`VornQuil`] derive.
//!
//! The derive itself is written in C++. This crate registers it with the compiler and carries
//! tokens there and back.

mod ffi;
mod input;
mod output;

use proc_macro::TokenStream;
use std::{ffi::CStr, slice};

#[doc = include_str!("derive.md")]
#[proc_macro_derive(VornQuil, attributes(vornquil))]
pub fn vq_derive(input: TokenStream) -> TokenStream {
    // A panic is how a macro hands the compiler a failure report. By now all is released.
    expand(input).unwrap_or_else(|report| panic!("{}", report.to_string_lossy()))
}

fn expand(input: TokenStream) -> Result<TokenStream, &'static CStr> {
    let input = input::Input::flatten(input);
    // SAFETY: the records are balanced, and `input` outlives the expansion that points into it.
    unsafe {
        let expansion = ffi::vq_expand(input.records.as_ptr(), input.records.len());
        if !expansion.failure.is_null() {
            return Err(CStr::from_ptr(expansion.failure));
        }
        let records = slice::from_raw_parts(expansion.tokens, expansion.token_count);
        Ok(output::build(records, &input.originals))
    }
}
