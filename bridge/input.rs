//! From the compiler's token trees to flat records.

use crate::ffi::{Kind, Token};
use proc_macro::{Delimiter, Spacing, TokenStream, TokenTree};

/// Enough for most definitions, and growing a vector is slow in unoptimised code.
const TYPICAL_TOKEN_COUNT: usize = 256;

pub struct Input {
    pub records: Vec<Token>,
    /// The compiler's own tokens. A span handle is an index into them.
    pub originals: Vec<TokenTree>,
    /// What the records of identifiers point into.
    texts: Vec<String>,
}

impl Input {
    /// Keeps its own stack of open groups, so that no depth of nesting overflows the thread's.
    pub fn flatten(stream: TokenStream) -> Self {
        let mut input = Self {
            records: Vec::with_capacity(TYPICAL_TOKEN_COUNT),
            originals: Vec::with_capacity(TYPICAL_TOKEN_COUNT),
            texts: Vec::with_capacity(TYPICAL_TOKEN_COUNT),
        };
        let mut trees = stream.into_iter();
        let mut enclosing = Vec::new();
        loop {
            let Some(tree) = trees.next() else {
                let Some((rest, close)) = enclosing.pop() else {
                    return input;
                };
                input.records.push(close);
                trees = rest;
                continue;
            };
            let span = input.originals.len() as u32;
            input.records.push(match &tree {
                TokenTree::Ident(ident) => {
                    let text = ident.to_string();
                    let token = Token {
                        text: text.as_ptr(),
                        text_size: text.len() as u32,
                        ..record(Kind::Ident, 0, span)
                    };
                    input.texts.push(text);
                    token
                }
                TokenTree::Punct(punct) => Token {
                    joint: matches!(punct.spacing(), Spacing::Joint),
                    ..record(Kind::Punct, punct.as_char() as u8, span)
                },
                TokenTree::Literal(_) => record(Kind::Literal, 0, span),
                TokenTree::Group(group) => {
                    let [open, close] = characters(group.delimiter());
                    enclosing.push((trees, record(Kind::Close, close, span)));
                    trees = group.stream().into_iter();
                    record(Kind::Open, open, span)
                }
            });
            input.originals.push(tree);
        }
    }
}

fn record(kind: Kind, character: u8, span: u32) -> Token {
    Token {
        text: std::ptr::null(),
        text_size: 0,
        extent: 0,
        span,
        kind,
        character,
        joint: false,
        resolves_at_call_site: false,
    }
}

fn characters(delimiter: Delimiter) -> [u8; 2] {
    match delimiter {
        Delimiter::Parenthesis => *b"()",
        Delimiter::Bracket => *b"[]",
        Delimiter::Brace => *b"{}",
        Delimiter::None => [0, 0],
    }
}
