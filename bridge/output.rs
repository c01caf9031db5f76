//! From flat records to the compiler's token trees.
//!
//! This runs unoptimised for every token of the output, where each helper and each iterator adaptor
//! is a real call. So the trees go straight from the records into the compiler's streams.

use crate::ffi::{Expansion, Kind, Token, CALL_SITE};
use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};

/// `originals` are the trees of the input, by their span handles.
pub fn build(expansion: &Expansion, originals: &[TokenTree]) -> TokenStream {
    let records = expansion.tokens();
    let mut builder = Builder { originals, call_site: Span::call_site(), contents: Vec::new() };
    // From the last group to the first: then the groups that one holds are ready before it is,
    // and no depth of nesting overflows the stack.
    let mut index = records.len();
    while index > 0 {
        index -= 1;
        if let Token { kind: Kind::Open, extent, .. } = records[index] {
            let content = builder.stream(&records[index + 1..index + extent as usize]);
            builder.contents.push(content);
        }
    }
    builder.stream(records)
}

struct Builder<'a> {
    originals: &'a [TokenTree],
    call_site: Span,
    /// Of the groups that are not yet part of a stream, with the first of them on top.
    contents: Vec<TokenStream>,
}

impl Builder<'_> {
    fn stream(&mut self, records: &[Token]) -> TokenStream {
        TokenStream::from_iter(Trees { builder: self, records, index: 0 })
    }

    #[inline(always)]
    fn tree(&mut self, record: &Token) -> TokenTree {
        match record.kind {
            Kind::Original => self.originals[record.span as usize].clone(),
            // SAFETY, here and below: the record is one of the expansion that `build` borrows.
            Kind::Ident => {
                TokenTree::Ident(Ident::new(unsafe { record.text() }, self.span(record)))
            }
            Kind::Punct => {
                let spacing = if record.joint { Spacing::Joint } else { Spacing::Alone };
                let mut punct = Punct::new(record.character as char, spacing);
                if record.span != CALL_SITE {
                    punct.set_span(self.span(record));
                }
                TokenTree::Punct(punct)
            }
            Kind::Literal => {
                let mut literal = Literal::string(unsafe { record.text() });
                literal.set_span(self.span(record));
                TokenTree::Literal(literal)
            }
            Kind::Open => {
                let content = self.contents.pop().expect("inner groups are built first");
                let mut group = Group::new(delimiter(record.character), content);
                group.set_span(self.span(record));
                TokenTree::Group(group)
            }
            Kind::Close => unreachable!("a group's extent leads past its Close"),
        }
    }

    #[inline(always)]
    fn span(&self, record: &Token) -> Span {
        match record.span {
            CALL_SITE => self.call_site,
            handle if record.resolves_at_call_site => {
                self.originals[handle as usize].span().resolved_at(self.call_site)
            }
            handle => self.originals[handle as usize].span(),
        }
    }
}

/// The trees of one stream.
struct Trees<'a, 'b> {
    builder: &'a mut Builder<'b>,
    records: &'a [Token],
    index: usize,
}

impl Trees<'_, '_> {
    #[inline(always)]
    fn take_tree(&mut self) -> TokenTree {
        let record = &self.records[self.index];
        self.index += 1 + record.extent as usize;
        self.builder.tree(record)
    }
}

impl Iterator for Trees<'_, '_> {
    type Item = TokenTree;

    fn next(&mut self) -> Option<TokenTree> {
        (self.index < self.records.len()).then(|| self.take_tree())
    }

    /// What `TokenStream` collects with. The default costs three more calls for each tree.
    fn for_each<F: FnMut(TokenTree)>(mut self, mut consume: F) {
        let end = self.records.len();
        while self.index < end {
            consume(self.take_tree());
        }
    }
}

fn delimiter(open: u8) -> Delimiter {
    match open {
        b'(' => Delimiter::Parenthesis,
        b'[' => Delimiter::Bracket,
        b'{' => Delimiter::Brace,
        _ => Delimiter::None,
    }
}
