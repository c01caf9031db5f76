//! From flat records to the compiler's token trees.

use crate::ffi::{Kind, Token, CALL_SITE};
use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};
use std::{mem, slice, str};

/// Keeps its own stack of open groups, so that no depth of nesting overflows the thread's.
///
/// # Safety
/// The records must be those of an expansion that has not been released.
pub unsafe fn build(records: &[Token], originals: &[TokenTree]) -> TokenStream {
    let call_site = Span::call_site();
    let mut trees = Vec::new();
    let mut enclosing = Vec::new();
    for record in records {
        let span = || match record.span {
            CALL_SITE => call_site,
            handle if record.resolves_at_call_site => {
                originals[handle as usize].span().resolved_at(call_site)
            }
            handle => originals[handle as usize].span(),
        };
        let text =
            || str::from_utf8_unchecked(slice::from_raw_parts(record.text, record.text_size));
        let tree = match record.kind {
            Kind::Original => originals[record.span as usize].clone(),
            Kind::Ident => TokenTree::Ident(Ident::new(text(), span())),
            Kind::Punct => {
                let spacing = if record.joint { Spacing::Joint } else { Spacing::Alone };
                let mut punct = Punct::new(record.character as char, spacing);
                punct.set_span(span());
                TokenTree::Punct(punct)
            }
            Kind::Literal => {
                let mut literal = Literal::string(text());
                literal.set_span(span());
                TokenTree::Literal(literal)
            }
            Kind::Open => {
                enclosing.push(mem::take(&mut trees));
                continue;
            }
            Kind::Close => {
                let outer = enclosing.pop().expect("groups are balanced");
                let content = TokenStream::from_iter(mem::replace(&mut trees, outer));
                let mut group = Group::new(delimiter(record.character), content);
                group.set_span(span());
                TokenTree::Group(group)
            }
        };
        trees.push(tree);
    }
    TokenStream::from_iter(trees)
}

fn delimiter(close: u8) -> Delimiter {
    match close {
        b')' => Delimiter::Parenthesis,
        b']' => Delimiter::Bracket,
        b'}' => Delimiter::Brace,
        _ => Delimiter::None,
    }
}
